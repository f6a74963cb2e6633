#pragma once

#include <unordered_map>
#include <utility>
#include <vector>

#include "core/helpers/Singleton.h"
#include "core/persistence/PPrefVariables.h"
#include "engine/audio/AudioSource.h"
#include "shell/audio/MixerVolumeControl.h"
#include "shell/audio/SoundKeys.h"
#include "shell/audio/SoundLibrarySO.h"

namespace VantorGames::Template {

class SceneSoundLibrary;

/// Picks one of the sound manager's two sources.
enum class AudioType { SFX, BGM };

/// Plays every sound of the game by its key: `SoundManager::TryPlaySFX(SFX::Tap)`. A key is looked
/// up in the general library and then in those that scenes have added; one without a clip only warns.
class SoundManager : public Singleton<SoundManager> {
public:
    using Music = std::pair<Engine::EnumValue, Engine::Ref<Engine::AudioClip>>;

    static void Describe(Engine::Type<SoundManager>& type);

    /// Once, over whatever else is playing.
    void PlaySFX(Engine::EnumValue key, float volumn = 1);
    /// PlaySFX on the game's sound manager when there is one: a scene shown without it stays silent.
    static void TryPlaySFX(Engine::EnumValue key, float volumn = 1);
    void PlaySFX(Engine::Ref<Engine::AudioClip> clip);
    void StopCurrentSFX();

    /// Loops the effect on a source under `owner`, which has one at most. Without `loop` this is PlaySFX.
    void PlayLoopSFX(Engine::EnumValue key, float volumn, bool loop, bool is3DSound,
                     Engine::Ref<Engine::SceneObject> owner);
    /// Fades the owner's loop out, and leaves it running.
    void PauseLoopSFX(Engine::Ref<Engine::SceneObject> owner);
    void StopLoopSFX(Engine::Ref<Engine::SceneObject> owner);

    /// From its start, even when it is playing already.
    void PlayBGM(Engine::EnumValue key);
    void StopCurrentBGM();
    /// The music last started.
    const Music& CurrentPlayingBGM() const { return m_CurrentPlayingBGM; }

    // Without the source, a getter gives none and a setter throws.
    Engine::Ref<Engine::AudioMixerGroup> GetSFXMixerGroup() const;
    void SetSFXMixerGroup(Engine::Ref<Engine::AudioMixerGroup> group);
    Engine::Ref<Engine::AudioMixerGroup> GetBGMMixerGroup() const;
    void SetBGMMixerGroup(Engine::Ref<Engine::AudioMixerGroup> group);

    void DOFadeAudioVolume(AudioType audioType, float endValue, float duration);

    void AddSceneSoundLibrary(Engine::Ref<SceneSoundLibrary> scene);
    /// Also stops the effects and the music, wherever they came from.
    void RemoveSceneSoundLibrary(Engine::Ref<SceneSoundLibrary> scene);

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    void HandleSoundSwitched(BoolVariable::Change change);
    void HandleEffectsSwitched(BoolVariable::Change change);
    void HandleMusicSwitched(BoolVariable::Change change);
    void SetSourcesEnabled(bool value);

    /// Warns when there is none.
    Engine::Ref<Engine::AudioClip> FindEffect(Engine::EnumValue key) const;
    Engine::Ref<Engine::AudioSource> FindLoopSource(Engine::Ref<Engine::SceneObject> owner) const;
    Engine::Ref<Engine::AudioSource> CreateLoopSource(Engine::Ref<Engine::SceneObject> owner);

    Engine::Ref<PPrefBoolVariable> m_Sound_PPref;
    Engine::Ref<PPrefBoolVariable> m_SFXSound_PPref;
    Engine::Ref<PPrefBoolVariable> m_BGMSound_PPref;
    Engine::Ref<SoundLibrarySO> m_GeneralSFXLibrarySO;
    Engine::Ref<SoundLibrarySO> m_GeneralBGMLibrarySO;
    Engine::Ref<Engine::AudioSource> m_SFXAudioSource;
    Engine::Ref<Engine::AudioSource> m_BGMAudioSource;
    Engine::Ref<MixerVolumeControl> m_MixerVolumeControl;

    std::vector<Engine::Ref<SoundLibrarySO>> m_SceneSFXLibrarySO;
    std::vector<Engine::Ref<SoundLibrarySO>> m_SceneBGMLibrarySO;
    std::unordered_map<Engine::Ref<Engine::SceneObject>, Engine::Ref<Engine::AudioSource>> m_LoopSource;
    Music m_CurrentPlayingBGM;
};

}  // namespace VantorGames::Template
