#include "shell/haptics/PulseVers4Impl.h"

#include "engine/services/Haptics.h"

using namespace Engine;

namespace {

/// The two enums number their presets alike, and differ in None.
HapticPreset PresetOf(HapticTypes type) {
    const bool isPreset = type >= HapticTypes::Selection && type < HapticTypes::None;
    return isPreset ? static_cast<HapticPreset>(type) : HapticPreset::None;
}

}  // namespace

bool HapticManager::PulseVers4Impl::IsHapticsSupported() const {
    return Haptics::IsSupported();
}

void HapticManager::PulseVers4Impl::PlayTransientHaptic(float intensity, float sharpness) {
    Haptics::PlayEmphasis(intensity, sharpness);
}

void HapticManager::PulseVers4Impl::PlayFlashHaptic(HapticTypes type) {
    Haptics::PlayPreset(PresetOf(type));
}

void HapticManager::PulseVers4Impl::PlayContinuousHaptic(float intensity, float sharpness, float duration,
                                                         HapticTypes) {
    Haptics::PlayConstant(intensity, sharpness, duration);
}

void HapticManager::PulseVers4Impl::UpdateContinuousHaptic(float intensity, float sharpness) {
    Haptics::SetLevel(intensity);
    Haptics::SetFrequencyShift(sharpness);
}

void HapticManager::PulseVers4Impl::StopContinuousHaptic() {
    Haptics::Stop();
}

void HapticManager::PulseVers4Impl::StopAllHaptics() {
    Haptics::Stop();
}

void HapticManager::PulseVers4Impl::SetHapticsActive(bool isActive) {
    // A device that can vibrate may still be plugged in later, and must find the player's choice in force.
    Haptics::SetEnabled(isActive);
}

void HapticManager::PulseVers4Impl::Initialize() {
    Haptics::Initialize();
}
