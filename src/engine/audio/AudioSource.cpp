/*
 * Turns a component's settings into requests to Audio, which holds the voices; the source itself
 * keeps no record of what is playing. Audio asks Gain again on each update that is not held, so
 * changes of volume, group or position reach sounds already under way. Disabling the source
 * removes its voices.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/base/Numbers.h"
#include "engine/content/Type.h"
#include "engine/scene/Transform.h"

namespace Engine {

void AudioSource::Describe(Type<AudioSource>& type) {
    type.ExecutionOrder(engineOrder);
    type.Field("clip", &AudioSource::clip);
    type.Field("mixerGroup", &AudioSource::mixerGroup);
    type.Field("volume", &AudioSource::volume);
    type.Field("loop", &AudioSource::loop);
    type.Field("playOnWake", &AudioSource::playOnWake);
    type.Field("rolloff", &AudioSource::rolloff);
    type.Field("minDistance", &AudioSource::minDistance);
    type.Field("maxDistance", &AudioSource::maxDistance);
    type.Operation("Play", &AudioSource::Play);
    type.Operation("Stop", &AudioSource::Stop);
    type.Operation("SetVolume", &AudioSource::SetVolume);
}

void AudioSource::Play() {
    // Comes before the test, so a call on an inactive source or one without a clip still ends the
    // old playing. One-shots go on.
    Audio::StopVoices(this, Audio::Which::ClipOnly);
    if (clip && IsActiveAndEnabled()) {
        Audio::StartVoice({.source = this, .clip = clip, .isLooping = loop});
    }
}

void AudioSource::PlayOneShot(Ref<AudioClip> oneShot, float volumeScale) {
    if (oneShot && IsActiveAndEnabled()) {
        Audio::StartVoice({.source = this, .clip = oneShot, .volumeScale = volumeScale, .isOneShot = true});
    }
}

void AudioSource::Stop() {
    Audio::StopVoices(this, Audio::Which::All);
}

bool AudioSource::IsPlaying() const {
    return Audio::HasVoice(this);
}

void AudioSource::SetVolume(float value) {
    volume = Clamp01(value);
}

float AudioSource::Gain() const {
    return volume * (mixerGroup ? mixerGroup->Gain() : 1) * DistanceGain();
}

void AudioSource::OnEnable() {
    if (playOnWake) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

float AudioSource::DistanceGain() const {
    const Ref<AudioListener> listener = AudioListener::Current();
    if (rolloff == AudioRolloff::None || !listener) {
        return 1;
    }

    const float distance = glm::distance(GetTransform()->Position(), listener->GetTransform()->Position());
    // Falls in a straight line from the minimum to the maximum: with 1 and 50, a distance of 25.5
    // gives (25.5 - 50) / (1 - 50) = 0.5.
    return distance <= minDistance ? 1 : InverseLerp(maxDistance, minDistance, distance);
}

}  // namespace Engine
