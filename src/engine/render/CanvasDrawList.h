#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/object/Ref.h"

namespace Engine {

class Camera;
class Material;
class Texture;

/// How a vertex's texture is read. It is part of the vertex, so that pictures and text share a draw call.
enum class CanvasPaint : uint8_t {
    Picture,      ///< The colour times the texture; without a texture, the colour alone.
    GreyPicture,  ///< The same, without its hue.
    Glyph,        ///< The colour, wherever the distance field in the texture's red channel is above `edge`.
    GreyGlyph,
};

/// How fast every glyph's distance field rises, per unit of uv. The glyph shader relies on it.
inline constexpr float glyphFieldSlope = 1024.0f / 28;

struct CanvasVertex {
    Vector3 position;  ///< In the world; on an overlay canvas, that is screen pixels.
    Vector2 uv;        ///< (0, 0) is the texture's bottom left.
    std::array<uint8_t, 4> color{255, 255, 255, 255};  ///< RGBA, not premultiplied.
    CanvasPaint paint = CanvasPaint::Picture;
    uint8_t textureSlot = 0;  ///< Among its batch's textures.
    uint8_t edge = 128;       ///< Lower grows the glyph, which is how outlines are drawn.
};

/// A run of triangles that goes out in one draw call.
struct CanvasBatch {
    static constexpr int textureSlots = 8;

    /// What the batch does about masks, which nest: it draws only inside all `maskDepth` of those in force.
    enum class MaskRole { None, Push, Pop };

    int firstIndex = 0;
    int indexCount = 0;
    std::array<Ref<Texture>, textureSlots> textures;  ///< An empty slot reads as white.
    Ref<Material> material;                           ///< None for ordinary graphics.
    std::optional<Rect> clip;                         ///< In screen pixels.
    int maskDepth = 0;
    /// Push adds its opaque pixels as one more mask, and Pop takes them off again. Neither draws colour.
    MaskRole maskRole = MaskRole::None;
};

/// What one canvas draws, back to front: where the UI hands over to the renderer.
struct CanvasDrawList {
    enum class Space {
        Overlay,  ///< Over everything that the cameras drew.
        Camera,   ///< By `camera` alone, after its objects and before the next camera of its stack.
        World,    ///< Among the transparent objects of every camera that sees `layer`.
    };

    Space space = Space::Overlay;
    Ref<Camera> camera;
    int layer = 0;
    std::vector<CanvasVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<CanvasBatch> batches;
};

}  // namespace Engine
