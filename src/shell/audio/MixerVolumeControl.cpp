/*
 * Stores the music and effects switches and linear volumes as player preferences, and passes them
 * to the mixer in decibels. Each setter ends in UpdateMixer, which reads the values back through
 * BGMVol and FXVol, so a group that is off counts as 0. No volume is cached in the asset itself.
 */
#include "shell/audio/MixerVolumeControl.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Type.h"

using namespace Engine;

namespace VantorGames {
namespace {

constexpr const char* musicSwitch = "_BGM_ON";
constexpr const char* effectsSwitch = "_FX_ON";
constexpr const char* musicVolume = "_BGM_VOL";
constexpr const char* effectsVolume = "_FX_VOL";

}  // namespace

void MixerVolumeControl::Describe(Type<MixerVolumeControl>& type) {
    type.Field("mixer", &MixerVolumeControl::mixer);
    type.Field("playerPrefPrefix", &MixerVolumeControl::playerPrefPrefix);
    type.Operation("SetBGMEnabled", &MixerVolumeControl::SetBGMEnabled);
    type.Operation("SetFXEnabled", &MixerVolumeControl::SetFXEnabled);
    type.Operation("SetBGMVol", &MixerVolumeControl::SetBGMVol);
    type.Operation("SetFXVol", &MixerVolumeControl::SetFXVol);
}

float MixerVolumeControl::LinearToLogVolume(float linearScale) {
    // The logarithm of 0 is minus infinity, so there has to be a floor: 0.0001 gives 20 * -4 = -80
    // dB, 0.1 gives -20 dB, and 1 or more gives 0 dB.
    constexpr float quietest = 0.0001f;
    return 20 * std::log10(std::clamp(linearScale, quietest, 1.0f));
}

bool MixerVolumeControl::IsBGMEnabled() const {
    return Switch(musicSwitch).GetValue();
}

void MixerVolumeControl::SetBGMEnabled(bool value) {
    Switch(musicSwitch).SetValue(value);
    UpdateMixer();
}

bool MixerVolumeControl::IsFXEnabled() const {
    return Switch(effectsSwitch).GetValue();
}

void MixerVolumeControl::SetFXEnabled(bool value) {
    Switch(effectsSwitch).SetValue(value);
    UpdateMixer();
}

float MixerVolumeControl::BGMVol() const {
    return IsBGMEnabled() ? Volume(musicVolume).GetValue() : 0;
}

void MixerVolumeControl::SetBGMVol(float value) {
    if (IsBGMEnabled()) {
        Volume(musicVolume).SetValue(value);
    }
    UpdateMixer();
}

float MixerVolumeControl::FXVol() const {
    return IsFXEnabled() ? Volume(effectsVolume).GetValue() : 0;
}

void MixerVolumeControl::SetFXVol(float value) {
    if (IsFXEnabled()) {
        Volume(effectsVolume).SetValue(value);
    }
    UpdateMixer();
}

void MixerVolumeControl::UpdateMixer() {
    // Without a mixer the preferences are still stored; they reach one at the first UpdateMixer
    // after it is set.
    if (!mixer) {
        return;
    }

    mixer->SetFloat("BGM_Volume", LinearToLogVolume(BGMVol()));
    mixer->SetFloat("FX_Volume", LinearToLogVolume(FXVol()));
    // This group has no preference of its own and follows the effects.
    mixer->SetFloat("IMP_Volume", LinearToLogVolume(FXVol()));
}

void MixerVolumeControl::OnEnable() {
    UpdateMixer();
}

PlayerPrefPersistent::Boolean MixerVolumeControl::Switch(const char* suffix) const {
    // With the default prefix the music switch is kept under "AudioPreference__BGM_ON". Changing
    // the prefix or a suffix leaves values already saved under the old key unread.
    return {playerPrefPrefix + suffix, true};
}

PlayerPrefPersistent::Float MixerVolumeControl::Volume(const char* suffix) const {
    return {playerPrefPrefix + suffix, 1.0f};
}

}  // namespace VantorGames
