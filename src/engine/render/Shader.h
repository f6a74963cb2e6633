#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/object/Ref.h"

namespace Engine {

class Texture;

/// The number that stands for a shader property's name, the same in every run. Always above zero.
constexpr int PropertyId(std::string_view name) {
    uint32_t hash = 2166136261U;
    for (const char letter : name) {
        hash = (hash ^ static_cast<uint8_t>(letter)) * 16777619U;
    }
    return static_cast<int>(hash >> 2) + 1;
}

/// The properties that the shaders read.
namespace ShaderProperties {
inline constexpr int color = PropertyId("_Color");
inline constexpr int emission = PropertyId("_EmissionColor");
inline constexpr int texture = PropertyId("_MainTex");
inline constexpr int tiling = PropertyId("_MainTex_ST");  ///< Repeats along u and v, then the offsets.
inline constexpr int slice = PropertyId("_Slice");        ///< Which one, when the texture is an array.
inline constexpr int gloss = PropertyId("_Glossiness");   ///< From 0, matt, to 1.
inline constexpr int width = PropertyId("_Width");        ///< Of the bar that shines, in canvas units.
}  // namespace ShaderProperties

/// Materials are drawn in the order of their queues. From `firstBlended` on, that is back to front.
namespace RenderQueues {
inline constexpr int opaque = 2000;
inline constexpr int firstBlended = 2500;
inline constexpr int transparent = 3000;
}  // namespace RenderQueues

/// One way of drawing a surface.
struct ShaderPass {
    enum class Shading { Lit, Unlit, Depth, DepthNormals, Canvas, CanvasGrey, CanvasShine };
    enum class Blend { Opaque, Alpha, Additive };

    std::string_view name;
    Shading shading = Shading::Unlit;
    Blend blend = Blend::Opaque;
};

/// One of the engine's built-in shaders. A camera draws with its first pass.
struct Shader {
    /// "Lit", "Unlit", "LitTransparent", "Transparent" (unlit), "Additive", "UI", "UIGrey", "UIShine" and the
    /// two for depth textures. Null for an unknown name.
    static const Shader* Find(std::string_view name);

    /// What a material reads for a texture property that it does not set itself.
    static void SetGlobalTexture(int id, Ref<Texture> texture);
    static Ref<Texture> GlobalTexture(int id);

    /// The pass's index, or -1.
    int FindPass(std::string_view passName) const;

    std::string_view name;
    int renderQueue = RenderQueues::opaque;
    std::span<const ShaderPass> passes;
};

}  // namespace Engine
