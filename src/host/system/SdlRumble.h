#pragma once

#include "engine/services/Haptics.h"

namespace Engine {

/// Haptics on the first attached controller that can rumble, as found when it is opened.
class SdlRumble : public IHapticDevice {
public:
    SdlRumble() = default;
    ~SdlRumble() override { Close(); }
    SdlRumble(const SdlRumble&) = delete;
    SdlRumble& operator=(const SdlRumble&) = delete;

    bool IsSupported() const override { return isSupported; }
    void SetOpen(bool value) override { value ? Open() : Close(); }
    void Play(const HapticPattern& value) override;
    void SetLevel(float level) override;
    void SetFrequencyShift(float shift) override;
    void Stop() override;

    /// Moves the running pattern on. Call it once a frame.
    void Advance(float seconds);

private:
    static constexpr int noController = -1;

    void Open();
    void Close();
    void DriveMotors() const;

    bool isOpen = false;
    bool isSupported = false;  ///< Outlasts Close.
    int controller = noController;
    HapticPattern pattern;  ///< What is left of it.
};

}  // namespace Engine
