#pragma once

#include <map>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/base/Enum.h"
#include "engine/object/Asset.h"

namespace VantorGames::Template {

/// Clips by sound key.
class SoundLibrarySO : public Engine::Asset {
public:
    using Clips = std::map<std::string, Engine::Ref<Engine::AudioClip>>;

    static void Describe(Engine::Type<SoundLibrarySO>& type);

    /// The text that a sound is listed under, such as "SFX.Tap".
    static std::string KeyOf(Engine::EnumValue sound);

    const Clips& Library() const { return library; }
    /// Empty when the sound is not listed.
    Engine::Ref<Engine::AudioClip> Find(Engine::EnumValue sound) const;

private:
    Clips library;
};

}  // namespace VantorGames::Template
