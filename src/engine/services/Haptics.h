#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {

enum class HapticPreset {
    None = -1,
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
};

/// A vibration, as stretches of even strength that follow each other.
struct HapticPattern {
    struct Step {
        float seconds;
        float intensity;  ///< From 0 to 1.
        float sharpness;  ///< From 0, a dull rumble, to 1, a crisp buzz.

        friend bool operator==(const Step&, const Step&) = default;
    };

    std::string name;  ///< The preset's, "Emphasis" or "Constant".
    std::vector<Step> steps;
    float level = 1;           ///< Multiplies each step's intensity.
    float frequencyShift = 0;  ///< Is added to each step's sharpness.
};

/// Whatever vibrates. It is asked to only while it is open, and plays one pattern at a time.
class IHapticDevice {
public:
    virtual ~IHapticDevice() = default;

    virtual bool IsSupported() const = 0;
    virtual void SetOpen(bool value) = 0;
    virtual void Play(const HapticPattern& pattern) = 0;
    /// Changes the running pattern, if there is one.
    virtual void SetLevel(float level) = 0;
    virtual void SetFrequencyShift(float shift) = 0;
    virtual void Stop() = 0;
};

/// A device that only notes what it is asked to do.
struct FakeHapticDevice : IHapticDevice {
    bool IsSupported() const override { return isSupported; }
    void SetOpen(bool value) override { isOpen = value; }
    void Play(const HapticPattern& pattern) override;
    void SetLevel(float value) override { level = value; }
    void SetFrequencyShift(float value) override { frequencyShift = value; }
    void Stop() override { isStopped = true; }

    bool isSupported = true;
    bool isOpen = false;
    std::vector<HapticPattern> played;
    // Of the latest pattern.
    float level = 1;
    float frequencyShift = 0;
    bool isStopped = false;
};

/// The application's haptics. They play only between Initialize and Release, while enabled, on a device that
/// supports them. A new pattern replaces the running one. Strengths are held to [0, 1].
namespace Haptics {

/// A FakeHapticDevice serves until another is installed.
void Use(std::shared_ptr<IHapticDevice> device);

void Initialize();
/// Stops, and lets go of the device until the next Initialize.
void Release();
bool IsSupported();

/// On at launch. Switching it off stops what is playing.
bool IsEnabled();
void SetEnabled(bool value);

/// None, and any number that is no preset, play nothing.
void PlayPreset(HapticPreset preset);
/// One short pulse.
void PlayEmphasis(float intensity, float sharpness);
/// Its intensity is its level, and its sharpness its frequency shift, so both can be changed while it runs.
void PlayConstant(float intensity, float sharpness, float seconds);

void SetLevel(float level);
/// From -1 to 1.
void SetFrequencyShift(float shift);
void Stop();

}  // namespace Haptics
}  // namespace Engine
