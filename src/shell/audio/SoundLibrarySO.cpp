/*
 * Finds clips by a text key built from the enum's name and the value's name, so sounds of several
 * enums share one map.
 */
#include "shell/audio/SoundLibrarySO.h"

#include <fmt/format.h>

#include "engine/content/Type.h"

using namespace Engine;

namespace VantorGames::Template {

void SoundLibrarySO::Describe(Type<SoundLibrarySO>& type) {
    type.Field("library", &SoundLibrarySO::library);
}

std::string SoundLibrarySO::KeyOf(EnumValue sound) {
    return sound ? fmt::format("{}.{}", sound.Info()->name, sound.Name()) : std::string();
}

Ref<AudioClip> SoundLibrarySO::Find(EnumValue sound) const {
    // A key listed with an empty clip gives the same result as one not listed.
    const auto found = library.find(KeyOf(sound));
    return found != library.end() ? found->second : nullptr;
}

}  // namespace VantorGames::Template
