#pragma once

#include <memory>

#include "core/helpers/Singleton.h"
#include "core/persistence/PPrefVariables.h"
#include "shell/haptics/HapticTypes.h"

/// The game's one way to vibrate the device. It is silent while the player's switch is off, and on a device
/// without haptics. Intensity and sharpness run from 0 to 1.
class HapticManager : public Singleton<HapticManager> {
public:
    /// What does the vibrating.
    class HapticServiceImpl {
    public:
        virtual ~HapticServiceImpl() = default;

        virtual bool IsHapticsSupported() const = 0;
        virtual void PlayTransientHaptic(float intensity, float sharpness) = 0;
        virtual void PlayFlashHaptic(HapticTypes type) = 0;
        virtual void PlayContinuousHaptic(float intensity, float sharpness, float duration,
                                          HapticTypes type) = 0;
        virtual void UpdateContinuousHaptic(float intensity, float sharpness) = 0;
        virtual void StopContinuousHaptic() = 0;
        virtual void StopAllHaptics() = 0;
        virtual void SetHapticsActive(bool isActive) = 0;
        virtual void Initialize() = 0;
    };

    class PulseVers4Impl;

    static void Describe(Engine::Type<HapticManager>& type);

    bool IsHapticsSupported() const;

    void PlayFlashHaptic(HapticTypes type);
    /// PlayFlashHaptic on the game's haptic manager when there is one; nothing without it.
    static void TryPlayFlashHaptic(HapticTypes type);
    /// One short pulse.
    void PlayTransientHaptic(float intensity, float sharpness);
    /// An even vibration of `duration` seconds, which can be tuned while it runs.
    void PlayContinuousHaptic(float intensity, float sharpness, float duration, HapticTypes type);
    void UpdateContinuousHaptic(float intensity, float sharpness);
    void StopContinuousHaptic();
    void StopAllHaptics();

    void SetActiveService(bool isActive);

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    void Initialize();
    /// Throws before the manager has woken.
    HapticServiceImpl& Service() const;
    void HandleSwitched(BoolVariable::Change change);

    Engine::Ref<PPrefBoolVariable> m_IsEnableHaptic;
    bool m_IsInitialzed = false;
    std::unique_ptr<HapticServiceImpl> m_HapticServiceImpl;
};
