#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/content/Type.h"

namespace VantorGames::Template {

/// Stands for a clip, or a run of clips, so that every source which uses it can be changed in one place.
class ReferentialSoundClip : public Engine::Asset {
public:
    static void Describe(Engine::Type<ReferentialSoundClip>& type) {
        type.Field("clip", &ReferentialSoundClip::clip);
        type.Field("clips", &ReferentialSoundClip::clips);
    }

    Engine::Ref<Engine::AudioClip> Clip() const { return clip; }
    const std::vector<Engine::Ref<Engine::AudioClip>>& Clips() const { return clips; }

private:
    Engine::Ref<Engine::AudioClip> clip;
    std::vector<Engine::Ref<Engine::AudioClip>> clips;
};

}  // namespace VantorGames::Template
