/*
 * Passes haptic requests on to a service object that the manager creates as it wakes. Calls reach
 * it through Service(), which refuses them until Initialize has run. The player's switch is
 * applied once at the start and again whenever its value changes, so the play methods do not test
 * it themselves.
 */
#include "shell/haptics/HapticManager.h"

#include <stdexcept>

#include "shell/haptics/PulseVers4Impl.h"

using namespace Engine;

void HapticManager::Describe(Type<HapticManager>& type) {
    type.Base<Singleton>();
    type.Field("isEnableHaptic", &HapticManager::m_IsEnableHaptic);
    type.Operation("PlayFlashHaptic", &HapticManager::PlayFlashHaptic);
    type.Operation("StopAllHaptics", &HapticManager::StopAllHaptics);
}

bool HapticManager::IsHapticsSupported() const {
    return Service().IsHapticsSupported();
}

void HapticManager::PlayFlashHaptic(HapticTypes type) {
    Service().PlayFlashHaptic(type);
}

// Suits callers that may run where no manager exists, since Instance() is tested before use.
void HapticManager::TryPlayFlashHaptic(HapticTypes type) {
    if (const Engine::Ref<HapticManager> haptics = Instance()) {
        haptics->PlayFlashHaptic(type);
    }
}

void HapticManager::PlayTransientHaptic(float intensity, float sharpness) {
    Service().PlayTransientHaptic(intensity, sharpness);
}

void HapticManager::PlayContinuousHaptic(float intensity, float sharpness, float duration, HapticTypes type) {
    Service().PlayContinuousHaptic(intensity, sharpness, duration, type);
}

void HapticManager::UpdateContinuousHaptic(float intensity, float sharpness) {
    Service().UpdateContinuousHaptic(intensity, sharpness);
}

void HapticManager::StopContinuousHaptic() {
    Service().StopContinuousHaptic();
}

void HapticManager::StopAllHaptics() {
    Service().StopAllHaptics();
}

void HapticManager::SetActiveService(bool isActive) {
    Service().SetHapticsActive(isActive);
}

void HapticManager::OnWake() {
    Singleton::OnWake();
    // The base class may have destroyed this instance, which must then neither create a service
    // nor listen to the switch.
    if (IsDestroyed()) {
        return;
    }

    Initialize();
    m_IsEnableHaptic->onValueChanged.Add({this, &HapticManager::HandleSwitched});
}

void HapticManager::OnDestroy() {
    m_IsEnableHaptic->onValueChanged.Remove({this, &HapticManager::HandleSwitched});
}

// A second call returns early, so the running service is not replaced.
void HapticManager::Initialize() {
    if (m_IsInitialzed) {
        return;
    }

    m_HapticServiceImpl = std::make_unique<PulseVers4Impl>();
    m_HapticServiceImpl->Initialize();
    m_IsInitialzed = true;
    // This goes through Service(), so m_IsInitialzed must already be true or it would throw.
    // Listening for changes alone would miss the value the switch already has.
    SetActiveService(m_IsEnableHaptic->GetValue());
}

HapticManager::HapticServiceImpl& HapticManager::Service() const {
    if (!m_IsInitialzed) {
        throw std::logic_error("The haptic manager is used before it has woken");
    }
    return *m_HapticServiceImpl;
}

void HapticManager::HandleSwitched(BoolVariable::Change change) {
    SetActiveService(change.newValue);
}
