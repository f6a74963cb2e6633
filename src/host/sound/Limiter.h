#pragma once

#include <span>

namespace Engine {

/// Turns a mix down just as far as it would otherwise clip, and slowly back up. A quiet mix passes unchanged.
class Limiter {
public:
    static constexpr float ceiling = 0.95f;

    explicit Limiter(int sampleRate);

    /// Left and right by turns.
    void Apply(std::span<float> stereoSamples);

private:
    int holdFrames;
    float recoveryPerFrame;

    float gain = 1;
    int framesSincePeak = 0;
};

}  // namespace Engine
