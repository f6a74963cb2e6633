#pragma once

#include "engine/render/Texture.h"

namespace Engine {

/// A texture that a CommandBuffer draws into. What is drawn stays on the graphics card: it has no Pixels.
class RenderTexture : public Texture {
public:
    enum class Format {
        Depth,  ///< Reads as red, from 0 at the near plane to 1 at the far one.
        Rgba8,
    };

    RenderTexture(Vector2Int size, Format format, TextureFilter filter)
        : Texture(Bitmap(), {.filter = filter}), size(glm::max(size, 1)), format(format) {}

    Vector2Int Size() const override { return size; }
    Format GetFormat() const { return format; }

private:
    Vector2Int size;
    Format format;
};

}  // namespace Engine
