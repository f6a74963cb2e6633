#pragma once

#include <optional>
#include <unordered_map>

#include "engine/render/Texture.h"
#include "host/gl/GlObject.h"

namespace Engine {

class RenderTexture;

/// The graphics card's copies of textures, made when they are first drawn.
class GlTextures {
public:
    /// Binds it to a texture unit, up to date. A scalable picture is rasterised at about `scale` times its
    /// own size, and again when that grows. Returns whether it is an array.
    bool Bind(const Texture& texture, int unit, float scale = 1);

    /// Makes it, with a depth buffer, what is drawn into.
    void DrawInto(const RenderTexture& texture);

    /// Frees the copies of the textures that are gone.
    void Sweep();
    /// Frees those of scalable pictures, which come back at the size that they are then needed at.
    void ForgetScalable();
    int Count() const { return static_cast<int>(copies.size()); }

private:
    struct Copy {
        GlObject name{GlObject::Kind::Texture};
        std::optional<uint32_t> version;
        std::optional<Sampling> sampling;
        std::optional<float> scale;  ///< Only of a scalable picture.
        std::optional<GlObject> framebuffer;
        std::optional<GlObject> depthBuffer;
    };

    static void Update(Copy& copy, const Texture& texture, unsigned kind, float scale);
    static void Allocate(Copy& copy, const RenderTexture& texture);

    std::unordered_map<ObjectId, Copy> copies;
};

}  // namespace Engine
