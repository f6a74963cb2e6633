#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"

namespace Engine {

enum class AudioRolloff {
    None,
    Linear,  ///< Full volume up to the minimum distance from the listener, silent from the maximum.
};

/// Plays its clip, and any number of one-shots over it, in real time. It is silent while disabled.
class AudioSource : public Component {
public:
    static void Describe(Type<AudioSource>& type);

    /// Plays the clip from its start.
    void Play();
    void PlayOneShot(Ref<AudioClip> oneShot, float volumeScale = 1);
    /// Ends the one-shots too.
    void Stop();
    /// Whether the clip or a one-shot is under way, even if paused or too quiet to hear.
    bool IsPlaying() const;

    // A new clip or loop flag holds from the next Play.
    Ref<AudioClip> Clip() const { return clip; }
    void SetClip(Ref<AudioClip> value) { clip = value; }
    bool Loop() const { return loop; }
    void SetLoop(bool value) { loop = value; }

    /// Whether it plays its clip each time that it is enabled.
    bool PlayOnWake() const { return playOnWake; }
    void SetPlayOnWake(bool value) { playOnWake = value; }

    /// Linear, held to [0, 1].
    float Volume() const { return volume; }
    void SetVolume(float value);

    Ref<AudioMixerGroup> MixerGroup() const { return mixerGroup; }
    void SetMixerGroup(Ref<AudioMixerGroup> value) { mixerGroup = value; }

    AudioRolloff Rolloff() const { return rolloff; }
    void SetRolloff(AudioRolloff value) { rolloff = value; }
    float MinDistance() const { return minDistance; }
    void SetMinDistance(float value) { minDistance = value; }
    float MaxDistance() const { return maxDistance; }
    void SetMaxDistance(float value) { maxDistance = value; }

    /// What its volume, its group and its distance come to.
    float Gain() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float DistanceGain() const;

    Ref<AudioClip> clip;
    Ref<AudioMixerGroup> mixerGroup;
    float volume = 1;
    bool loop = false;
    bool playOnWake = true;
    AudioRolloff rolloff = AudioRolloff::None;
    float minDistance = 1;
    float maxDistance = 50;
};

}  // namespace Engine
