#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "engine/render/CanvasDrawList.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/Lighting.h"
#include "engine/render/Shader.h"

// Everything that a frame shows, culled, sorted and batched: what the engine hands to a back end. The
// pointers in it are good only for that call.

namespace Engine {

class RenderTexture;

/// What all that goes out in one draw call has in common.
struct Coating {
    const ShaderPass* pass = nullptr;
    const Texture* texture = nullptr;
    Vector4 tiling{1, 1, 0, 0};
    float slice = 0;

    friend bool operator==(const Coating&, const Coating&) = default;
};

struct MeshInstance {
    glm::mat3x4 rows;  ///< Of its local-to-world matrix.
    Color color;
    Vector3 emission;
    float gloss = 0;
};

/// Copies of one mesh, from the frame's `instances`.
struct MeshBatch {
    const Mesh* mesh = nullptr;
    Coating coating;
    bool isMirrored = false;
    int firstInstance = 0;
    int instanceCount = 0;
};

/// From the frame's `looseIndices`.
struct TriangleBatch {
    Coating coating;
    int firstIndex = 0;
    int indexCount = 0;
};

using DrawCall = std::variant<MeshBatch, TriangleBatch, const CanvasDrawList*>;

/// The instances carry the line's colour.
struct OutlineBatch {
    MeshBatch meshes;
    float width = 0;  ///< In pixels.
    bool isVisibleOnly = true;
};

struct Lens {
    RenderView view;
    Matrix4 worldToView;
    Matrix4 projection;
    float farPlane = 1;
};

/// What one camera of the stack draws, in this order, after clearing the depth.
struct CameraPass {
    Lens lens;
    std::vector<DrawCall> opaque;
    std::vector<OutlineBatch> outlines;
    std::vector<DrawCall> blended;
    std::vector<const CanvasDrawList*> canvases;
};

/// A stretch of a command buffer with one target.
struct TargetPass {
    const RenderTexture* target = nullptr;
    std::optional<Color> clearColor;
    Lens lens;
    std::vector<DrawCall> draws;
};

/// The soft shadow of one box on the floor: a rounded rectangle, dragged along by the box's height.
struct ShadowBlob {
    Vector2 center;
    Vector2 axis;  ///< Its own x, in which the next two are given.
    Vector2 halfSize;
    Vector2 halfDrag;
    float cornerRadius = 0;
    float softness = 0;
    float onFloor = 0;     ///< How dark it is, from 0 to 1.
    float onStanding = 0;  ///< The same for things that stand on the floor.
};

/// Shadows are worked out in the plane y = 0, where the light takes a point to `xz + slant * y`.
struct Shadows {
    Vector2 slant;
    Rect area;  ///< Holds all the blobs.
    std::vector<ShadowBlob> blobs;
};

struct RenderFrame {
    Vector2Int size;
    float referenceScale = 1;  ///< Pixels to one of a 1080 x 1920 screen that is fitted into it.
    double seconds = 0;        ///< Real time, for shaders that move.
    Color clearColor = Color::Black();
    Lighting lighting;
    Shadows shadows;

    // Drawn in this order.
    std::vector<TargetPass> targets;
    std::vector<CameraPass> cameras;
    std::vector<const CanvasDrawList*> overlays;

    std::vector<MeshInstance> instances;
    std::vector<LooseVertex> looseVertices;
    std::vector<uint32_t> looseIndices;
};

}  // namespace Engine
