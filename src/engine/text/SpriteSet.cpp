/*
 * Looks up the pictures of a text by position or by name, and lists the fields that content may
 * set. Find points into the set's own vector, so its result holds only while that set lives
 * unchanged.
 */
#include "engine/text/SpriteSet.h"

#include <algorithm>

#include "engine/content/Content.h"
#include "engine/content/Type.h"
#include "engine/render/Sprite.h"

namespace Engine {

void SpriteSet::Entry::Describe(Type<Entry>& type) {
    type.Field("name", &Entry::name);
    type.Field("sprite", &Entry::sprite);
    type.Field("height", &Entry::height);
}

void SpriteSet::Describe(Type<SpriteSet>& type) {
    type.Field("sprites", &SpriteSet::sprites);
}

Ref<SpriteSet> SpriteSet::Default() {
    return Resources::Load<SpriteSet>("TextSprites");
}

const SpriteSet::Entry* SpriteSet::Find(int index) const {
    return index >= 0 && index < std::ssize(sprites) ? &sprites[index] : nullptr;
}

// Of several entries with the same name, the first is found.
const SpriteSet::Entry* SpriteSet::Find(std::string_view entryName) const {
    const auto entry = std::ranges::find(sprites, entryName, &Entry::name);
    return entry != sprites.end() ? &*entry : nullptr;
}

}  // namespace Engine
