/*
 * Turns presets, emphases and constant effects into patterns and hands them to the installed
 * device. Playing, adjusting and stopping all go through CanPlay, so they do nothing before
 * Initialize, after Release, while disabled or on a device without support.
 */
#include "engine/services/Haptics.h"

#include <utility>

#include "engine/base/Enum.h"
#include "engine/base/Numbers.h"
#include "engine/base/Static.h"

namespace Engine {

void FakeHapticDevice::Play(const HapticPattern& pattern) {
    played.push_back(pattern);
    // Level and shift start afresh from the pattern, so what was set during an earlier one does
    // not carry over.
    level = pattern.level;
    frequencyShift = pattern.frequencyShift;
    isStopped = false;
}

namespace Haptics {
namespace {

constexpr float emphasisSeconds = 0.04f;

struct State {
    std::shared_ptr<IHapticDevice> device = std::make_shared<FakeHapticDevice>();
    bool isInitialized = false;
    bool isEnabled = true;
};

Static<State> state;

// A step is its seconds, intensity and sharpness, and a gap is 0.06 seconds at zero intensity.
// Failure therefore lasts 0.07 + 0.06 + 0.07 + 0.06 + 0.15 = 0.41 seconds. None gives no steps,
// which PlayPreset skips.
std::vector<HapticPattern::Step> StepsOf(HapticPreset preset) {
    constexpr HapticPattern::Step gap{0.06f, 0, 0};

    switch (preset) {
        case HapticPreset::Selection:
            return {{0.02f, 0.35f, 0.9f}};
        case HapticPreset::Success:
            return {{0.04f, 0.4f, 0.6f}, gap, {0.08f, 0.9f, 0.7f}};
        case HapticPreset::Warning:
            return {{0.1f, 0.9f, 0.5f}, gap, {0.05f, 0.5f, 0.5f}};
        case HapticPreset::Failure:
            return {{0.07f, 0.6f, 0.3f}, gap, {0.07f, 0.8f, 0.3f}, gap, {0.15f, 1, 0.1f}};
        case HapticPreset::LightImpact:
            return {{0.04f, 0.3f, 0.6f}};
        case HapticPreset::MediumImpact:
            return {{0.07f, 0.6f, 0.5f}};
        case HapticPreset::HeavyImpact:
            return {{0.14f, 1, 0.3f}};
        case HapticPreset::RigidImpact:
            return {{0.04f, 1, 1}};
        case HapticPreset::SoftImpact:
            return {{0.14f, 0.3f, 0}};
        case HapticPreset::None:
            break;
    }
    return {};
}

bool CanPlay() {
    return state->isInitialized && state->isEnabled && IsSupported();
}

void Play(const HapticPattern& pattern) {
    if (CanPlay()) {
        state->device->Play(pattern);
    }
}

}  // namespace

void Use(std::shared_ptr<IHapticDevice> device) {
    // The old device is stopped and closed while still installed. The new one stays closed until
    // Initialize is called again.
    Release();
    state->device = std::move(device);
}

void Initialize() {
    if (!std::exchange(state->isInitialized, true)) {
        state->device->SetOpen(true);
    }
}

void Release() {
    // Must come before the flag is cleared, since Stop does nothing once CanPlay is false.
    Stop();
    if (std::exchange(state->isInitialized, false)) {
        state->device->SetOpen(false);
    }
}

bool IsSupported() {
    return state->device->IsSupported();
}

bool IsEnabled() {
    return state->isEnabled;
}

void SetEnabled(bool value) {
    if (!value) {
        // Stopped while still enabled, for otherwise CanPlay would hold the call back and the
        // effect would play on.
        Stop();
    }
    state->isEnabled = value;
}

void PlayPreset(HapticPreset preset) {
    if (auto steps = StepsOf(preset); !steps.empty()) {
        Play({NameOf(preset), std::move(steps)});
    }
}

void PlayEmphasis(float intensity, float sharpness) {
    Play({"Emphasis", {{emphasisSeconds, Clamp01(intensity), Clamp01(sharpness)}}});
}

void PlayConstant(float intensity, float sharpness, float seconds) {
    if (seconds > 0) {
        // The step itself is fixed at 1 and 0; the requested intensity and sharpness travel beside
        // it, clamped, so 1.4 becomes 1.
        Play({"Constant", {{seconds, 1, 0}}, Clamp01(intensity), Clamp01(sharpness)});
    }
}

void SetLevel(float level) {
    if (CanPlay()) {
        state->device->SetLevel(Clamp01(level));
    }
}

void SetFrequencyShift(float shift) {
    if (CanPlay()) {
        // The shift goes both ways around zero, unlike the level: -1.5 becomes -1.
        state->device->SetFrequencyShift(Clamp(shift, -1, 1));
    }
}

void Stop() {
    if (CanPlay()) {
        state->device->Stop();
    }
}

}  // namespace Haptics
}  // namespace Engine
