#pragma once

#include <string>

#include "core/persistence/PlayerPrefPersistent.h"
#include "engine/audio/AudioMixer.h"
#include "engine/object/Asset.h"

namespace VantorGames {

/// Keeps the player's music and effects preferences, and the mixer in step with them.
class MixerVolumeControl : public Engine::Asset {
public:
    static void Describe(Engine::Type<MixerVolumeControl>& type);

    /// In decibels, from -80 to 0.
    static float LinearToLogVolume(float linearScale);

    Engine::Ref<Engine::AudioMixer> Mixer() const { return mixer; }

    bool IsBGMEnabled() const;
    void SetBGMEnabled(bool value);
    bool IsFXEnabled() const;
    void SetFXEnabled(bool value);

    // Linear. While its group is switched off a volume reads 0 and cannot be changed, so the stored one is
    // there again when the group comes back.
    float BGMVol() const;
    void SetBGMVol(float value);
    float FXVol() const;
    void SetFXVol(float value);

    void UpdateMixer();

protected:
    void OnEnable() override;

private:
    PlayerPrefPersistent::Boolean Switch(const char* suffix) const;
    PlayerPrefPersistent::Float Volume(const char* suffix) const;

    Engine::Ref<Engine::AudioMixer> mixer;
    std::string playerPrefPrefix = "AudioPreference_";
};

}  // namespace VantorGames
