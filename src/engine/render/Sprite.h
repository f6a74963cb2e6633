#pragma once

#include <memory>

#include "engine/render/Texture.h"

namespace Engine {

/// A picture for a canvas: the whole of a texture, with a size and a border that does not stretch.
class Sprite : public Asset {
public:
    static void Describe(Type<Sprite>& type);

    Sprite() = default;
    explicit Sprite(std::shared_ptr<Texture> texture, Vector4 border = {});

    /// Empty when it has neither a file nor a texture.
    Ref<Texture> GetTexture() const;
    /// In canvas units: the picture's own size.
    Vector2 Size() const;
    /// Left, bottom, right and top, in the units of Size.
    Vector4 Border() const { return border; }

private:
    ContentFile file;
    mutable std::shared_ptr<Texture> texture;
    Vector4 border;
};

}  // namespace Engine
