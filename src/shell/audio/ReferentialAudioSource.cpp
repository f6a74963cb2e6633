/*
 * Feeds its object's AudioSource from a shared clip asset, once for a single clip or through a
 * routine for a list. SetClip needs the source that OnWake finds, and a clip that is not null.
 */
#include "shell/audio/ReferentialAudioSource.h"

using namespace Engine;

namespace VantorGames::Template {

void ReferentialAudioSource::Describe(Type<ReferentialAudioSource>& type) {
    type.Field("clip", &ReferentialAudioSource::clip);
    type.Operation("SetClip", &ReferentialAudioSource::SetClip);
}

void ReferentialAudioSource::SetClip(Ref<ReferentialSoundClip> value) {
    clip = value;
    audioSource->SetClip(clip->Clip());
    if (audioSource->IsPlaying()) {
        audioSource->Play();
    }
}

void ReferentialAudioSource::OnWake() {
    audioSource = GetComponent<AudioSource>();
    // The single clip is required even when there is a list.
    if (!clip || !clip->Clip()) {
        return;
    }

    if (clip->Clips().empty()) {
        Offer(clip->Clip());
    } else {
        StartRoutine(OfferInTurn(clip->Clips()));
    }
}

void ReferentialAudioSource::Offer(Ref<AudioClip> next) {
    audioSource->SetClip(next);
    if (audioSource->PlayOnWake()) {
        audioSource->Play();
    }
}

Routine ReferentialAudioSource::OfferInTurn(std::vector<Ref<AudioClip>> clips) {
    constexpr float secondsEach = 0.5f;

    // Three clips are offered at about 0, 0.5 and 1 second, and the last one stays on the source.
    for (const Ref<AudioClip> next : clips) {
        Offer(next);
        co_await Seconds(secondsEach);
    }
}

}  // namespace VantorGames::Template
