#pragma once

#include "engine/audio/AudioSource.h"
#include "shell/audio/ReferentialSoundClip.h"

namespace VantorGames::Template {

/// Feeds the audio source of its own object from a ReferentialSoundClip.
class ReferentialAudioSource : public Engine::Component {
public:
    static void Describe(Engine::Type<ReferentialAudioSource>& type);

    Engine::Ref<Engine::AudioSource> Source() const { return audioSource; }

    Engine::Ref<ReferentialSoundClip> Clip() const { return clip; }
    /// A source that is playing starts again with the new clip.
    void SetClip(Engine::Ref<ReferentialSoundClip> value);

protected:
    void OnWake() override;

private:
    void Offer(Engine::Ref<Engine::AudioClip> next);
    Engine::Routine OfferInTurn(std::vector<Engine::Ref<Engine::AudioClip>> clips);

    Engine::Ref<Engine::AudioSource> audioSource;
    Engine::Ref<ReferentialSoundClip> clip;
};

}  // namespace VantorGames::Template
