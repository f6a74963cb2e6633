#pragma once

#include "shell/haptics/HapticManager.h"

/// The haptic service over the engine's haptics, which themselves ignore a device that cannot vibrate.
class HapticManager::PulseVers4Impl : public HapticServiceImpl {
public:
    bool IsHapticsSupported() const override;
    void PlayTransientHaptic(float intensity, float sharpness) override;
    void PlayFlashHaptic(HapticTypes type) override;
    void PlayContinuousHaptic(float intensity, float sharpness, float duration, HapticTypes type) override;
    void UpdateContinuousHaptic(float intensity, float sharpness) override;
    void StopContinuousHaptic() override;
    void StopAllHaptics() override;
    void SetHapticsActive(bool isActive) override;
    void Initialize() override;
};
