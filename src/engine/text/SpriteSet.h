#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Asset.h"

namespace Engine {

class Sprite;

/// The pictures that `<sprite>` tags put into a text, by position or by name.
class SpriteSet : public Asset {
public:
    struct Entry {
        static void Describe(Type<Entry>& type);

        std::string name;
        Ref<Sprite> sprite;
        float height = 1;  ///< In ems. The picture keeps its shape, and is centred on the capitals.
    };

    static void Describe(Type<SpriteSet>& type);

    /// The resource "TextSprites"; none when there is no such resource.
    static Ref<SpriteSet> Default();

    // Null when there is no such entry.
    const Entry* Find(int index) const;
    const Entry* Find(std::string_view entryName) const;

private:
    std::vector<Entry> sprites;
};

}  // namespace Engine
