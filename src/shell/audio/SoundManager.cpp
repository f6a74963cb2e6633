/*
 * Plays effects and music by key on two shared sources, and loops on a separate source for each
 * owner. Clips come from FindClip, which asks the general library before those that scenes have
 * added. Of the three preference variables, the overall switch enables or disables the shared
 * sources, while the other two act through the mixer volume control. Their handlers are attached
 * in OnWake and detached in OnDestroy.
 */
#include "shell/audio/SoundManager.h"

#include <stdexcept>

#include "core/helpers/CommonCoroutine.h"
#include "engine/tween/Tweens.h"
#include "shell/audio/SceneSoundLibrary.h"

using namespace Engine;

namespace VantorGames::Template {
namespace {

using Libraries = std::vector<Ref<SoundLibrarySO>>;

constexpr float loopFadeSeconds = 0.2f;

Ref<AudioClip> FindClip(EnumValue key, Ref<SoundLibrarySO> general, const Libraries& ofScenes) {
    Ref<AudioClip> clip = general ? general->Find(key) : nullptr;
    // Stops at the first hit, so a general clip wins over a scene's clip for the same key, and a
    // scene added earlier wins over a later one.
    for (auto library = ofScenes.begin(); !clip && library != ofScenes.end(); ++library) {
        clip = (*library)->Find(key);
    }
    return clip;
}

void Append(Libraries& libraries, const Libraries& added) {
    libraries.insert(libraries.end(), added.begin(), added.end());
}

void Remove(Libraries& libraries, const Libraries& removed) {
    for (const Ref<SoundLibrarySO> library : removed) {
        // Erases every equal entry, not just one, so a library that was added twice leaves no copy
        // behind.
        std::erase(libraries, library);
    }
}

}  // namespace

void SoundManager::Describe(Type<SoundManager>& type) {
    type.Base<Singleton>();
    type.Field("soundSwitch", &SoundManager::m_Sound_PPref);
    type.Field("sfxSwitch", &SoundManager::m_SFXSound_PPref);
    type.Field("bgmSwitch", &SoundManager::m_BGMSound_PPref);
    type.Field("generalSFXLibrarySO", &SoundManager::m_GeneralSFXLibrarySO);
    type.Field("generalBGMLibrarySO", &SoundManager::m_GeneralBGMLibrarySO);
    type.Field("sfxAudioSource", &SoundManager::m_SFXAudioSource);
    type.Field("bgmAudioSource", &SoundManager::m_BGMAudioSource);
    type.Field("mixerVolumeControl", &SoundManager::m_MixerVolumeControl);
    // PlaySFX is overloaded, so the template arguments are needed to pick the version that takes a
    // clip.
    type.Operation<void, Ref<AudioClip>>("PlaySFX", &SoundManager::PlaySFX);
    type.Operation("StopCurrentSFX", &SoundManager::StopCurrentSFX);
    type.Operation("StopCurrentBGM", &SoundManager::StopCurrentBGM);
}

void SoundManager::PlaySFX(EnumValue key, float volumn) {
    if (const Ref<AudioClip> clip = FindEffect(key)) {
        m_SFXAudioSource->PlayOneShot(clip, volumn);
    }
}

void SoundManager::TryPlaySFX(EnumValue key, float volumn) {
    if (const Ref<SoundManager> sounds = Instance()) {
        sounds->PlaySFX(key, volumn);
    }
}

void SoundManager::PlaySFX(Ref<AudioClip> clip) {
    m_SFXAudioSource->PlayOneShot(clip);
}

void SoundManager::StopCurrentSFX() {
    m_SFXAudioSource->Stop();
}

void SoundManager::PlayLoopSFX(EnumValue key, float volumn, bool loop, bool is3DSound,
                               Ref<SceneObject> owner) {
    if (!loop) {
        PlaySFX(key, volumn);
        return;
    }
    if (!owner) {
        return;
    }

    Ref<AudioSource> source = FindLoopSource(owner);
    if (!source) {
        source = CreateLoopSource(owner);
    }
    if (is3DSound) {
        source->SetRolloff(AudioRolloff::Linear);
        source->SetMinDistance(0);
        source->SetMaxDistance(1);
    }

    // When no clip is found, a source that is already looping carries on with its old clip and
    // volume.
    if (const Ref<AudioClip> clip = FindEffect(key)) {
        source->SetVolume(volumn);
        // The same clip again only changes the volume, so repeated calls do not restart the loop.
        // It is also how a loop that has finished fading out becomes audible again.
        if (clip != source->Clip()) {
            source->SetClip(clip);
            source->Play();
        }
    }
}

void SoundManager::PauseLoopSFX(Ref<SceneObject> owner) {
    const Ref<AudioSource> source = FindLoopSource(owner);
    if (!source) {
        return;
    }

    // The starting volume is captured once and each step scales from it: from 0.8, a factor of
    // 0.25 gives 0.6. Scaling the current volume instead would compound the steps.
    const auto fade = [this, owner, source, startVolume = source->Volume()](float factor) {
        // The loop may be stopped, or replaced by a new source for the same owner, while the fade
        // runs. The remaining steps then do nothing.
        if (source && FindLoopSource(owner) == source) {
            source->SetVolume(startVolume * (1 - factor));
        }
    };
    StartRoutine(CommonCoroutine::LerpFactor(loopFadeSeconds, fade));
}

void SoundManager::StopLoopSFX(Ref<SceneObject> owner) {
    if (const Ref<AudioSource> source = FindLoopSource(owner)) {
        source->Stop();
        // CreateLoopSource gave the source an object of its own under the owner, so destroying
        // that object leaves the owner itself alone.
        Destroy(source->GetObject());
    }
    // Runs without a live source too, which clears an entry whose source was already destroyed.
    m_LoopSource.erase(owner);
}

void SoundManager::PlayBGM(EnumValue key) {
    const Ref<AudioClip> clip = FindClip(key, m_GeneralBGMLibrarySO, m_SceneBGMLibrarySO);
    if (!clip) {
        Log::Warning("{} not found", key.Name());
        return;
    }

    // Recorded only once a clip is found, so a failed lookup leaves both the record and the
    // current music as they were. StopCurrentBGM does not clear it.
    m_CurrentPlayingBGM = {key, clip};
    m_BGMAudioSource->SetClip(clip);
    m_BGMAudioSource->Play();
}

void SoundManager::StopCurrentBGM() {
    m_BGMAudioSource->Stop();
}

Ref<AudioMixerGroup> SoundManager::GetSFXMixerGroup() const {
    return m_SFXAudioSource ? m_SFXAudioSource->MixerGroup() : nullptr;
}

void SoundManager::SetSFXMixerGroup(Ref<AudioMixerGroup> group) {
    if (!m_SFXAudioSource) {
        throw std::logic_error("SFX audio source is null");
    }
    m_SFXAudioSource->SetMixerGroup(group);
}

Ref<AudioMixerGroup> SoundManager::GetBGMMixerGroup() const {
    return m_BGMAudioSource ? m_BGMAudioSource->MixerGroup() : nullptr;
}

void SoundManager::SetBGMMixerGroup(Ref<AudioMixerGroup> group) {
    if (!m_BGMAudioSource) {
        throw std::logic_error("BGM audio source is null");
    }
    m_BGMAudioSource->SetMixerGroup(group);
}

void SoundManager::DOFadeAudioVolume(AudioType audioType, float endValue, float duration) {
    if (audioType == AudioType::SFX || audioType == AudioType::BGM) {
        // Only the two shared sources can be faded here; an owner's loop is faded by PauseLoopSFX.
        const Ref<AudioSource> source = audioType == AudioType::SFX ? m_SFXAudioSource : m_BGMAudioSource;
        Tweens::Property(source, &AudioSource::Volume, &AudioSource::SetVolume, endValue, duration);
    }
}

void SoundManager::AddSceneSoundLibrary(Ref<SceneSoundLibrary> scene) {
    Append(m_SceneSFXLibrarySO, scene->SFXLibraries());
    Append(m_SceneBGMLibrarySO, scene->BGMLibraries());
}

void SoundManager::RemoveSceneSoundLibrary(Ref<SceneSoundLibrary> scene) {
    Remove(m_SceneSFXLibrarySO, scene->SFXLibraries());
    Remove(m_SceneBGMLibrarySO, scene->BGMLibraries());
    StopCurrentSFX();
    StopCurrentBGM();
}

void SoundManager::OnWake() {
    Singleton::OnWake();
    // The base class may have destroyed this object during its own OnWake. It must then not attach
    // handlers or touch the sources.
    if (IsDestroyed()) {
        return;
    }

    m_Sound_PPref->onValueChanged.Add({this, &SoundManager::HandleSoundSwitched});
    m_SFXSound_PPref->onValueChanged.Add({this, &SoundManager::HandleEffectsSwitched});
    m_BGMSound_PPref->onValueChanged.Add({this, &SoundManager::HandleMusicSwitched});
    // The handlers hear only of changes, so the value already stored is applied by hand.
    SetSourcesEnabled(m_Sound_PPref->GetValue());
}

void SoundManager::OnDestroy() {
    m_Sound_PPref->onValueChanged.Remove({this, &SoundManager::HandleSoundSwitched});
    m_SFXSound_PPref->onValueChanged.Remove({this, &SoundManager::HandleEffectsSwitched});
    m_BGMSound_PPref->onValueChanged.Remove({this, &SoundManager::HandleMusicSwitched});
}

void SoundManager::HandleSoundSwitched(BoolVariable::Change change) {
    SetSourcesEnabled(change.newValue);
}

void SoundManager::HandleEffectsSwitched(BoolVariable::Change change) {
    m_MixerVolumeControl->SetFXEnabled(change.newValue);
}

void SoundManager::HandleMusicSwitched(BoolVariable::Change change) {
    m_MixerVolumeControl->SetBGMEnabled(change.newValue);
}

void SoundManager::SetSourcesEnabled(bool value) {
    // A source stops when it is disabled.
    m_BGMAudioSource->SetEnabled(value);
    m_SFXAudioSource->SetEnabled(value);
}

Ref<AudioClip> SoundManager::FindEffect(EnumValue key) const {
    const Ref<AudioClip> clip = FindClip(key, m_GeneralSFXLibrarySO, m_SceneSFXLibrarySO);
    if (!clip) {
        Log::Warning("{} not found", SoundLibrarySO::KeyOf(key));
    }
    return clip;
}

Ref<AudioSource> SoundManager::FindLoopSource(Ref<SceneObject> owner) const {
    // An entry can outlive its source. It then yields an empty reference, which callers treat as
    // no loop, and PlayLoopSFX creates a new source.
    const auto found = m_LoopSource.find(owner);
    return found != m_LoopSource.end() ? found->second : nullptr;
}

Ref<AudioSource> SoundManager::CreateLoopSource(Ref<SceneObject> owner) {
    // An owner that is destroyed takes its source with it, but not its entry.
    std::erase_if(m_LoopSource, [](const auto& entry) { return !entry.second; });

    const auto source =
        SceneObject::Create(owner->Name() + "_AudioSource", owner)->AddComponent<AudioSource>();
    source->SetLoop(true);
    source->SetPlayOnWake(false);
    // The group is read once, at creation, so a later SetSFXMixerGroup does not move loops that
    // already exist.
    source->SetMixerGroup(GetSFXMixerGroup());
    m_LoopSource[owner] = source;
    return source;
}

}  // namespace VantorGames::Template
