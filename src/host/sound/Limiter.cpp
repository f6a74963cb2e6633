#include "host/sound/Limiter.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// Longer than a low note's wave, which would be bent out of shape if the gain moved within it.
constexpr float holdSeconds = 0.03f;
/// A wave that already just fits keeps the gain where it is.
constexpr float holdLevel = 0.98f * Limiter::ceiling;
constexpr float recoverySeconds = 0.4f;

}  // namespace

Limiter::Limiter(int sampleRate)
    : holdFrames(static_cast<int>(holdSeconds * sampleRate)),
      recoveryPerFrame(1 / (recoverySeconds * sampleRate)) {}

void Limiter::Apply(std::span<float> stereoSamples) {
    for (size_t i = 0; i + 1 < stereoSamples.size(); i += 2) {
        float& left = stereoSamples[i];
        float& right = stereoSamples[i + 1];

        if (framesSincePeak < holdFrames) {
            ++framesSincePeak;
        } else {
            gain = std::min(gain + recoveryPerFrame, 1.0f);
        }

        const float peak = std::max(std::abs(left), std::abs(right));
        if (peak * gain > holdLevel) {
            gain = std::min(gain, ceiling / peak);
            framesSincePeak = 0;
        }

        left *= gain;
        right *= gain;
    }
}

}  // namespace Engine
