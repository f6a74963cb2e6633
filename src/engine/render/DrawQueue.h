#pragma once

#include <cstdint>
#include <span>

#include "engine/base/Color.h"
#include "engine/base/Vector.h"

namespace Engine {

class Material;
class Mesh;

/// Where a camera stands and looks, in the world.
struct RenderView {
    Vector3 position;
    Vector3 right{1, 0, 0};
    Vector3 up{0, 1, 0};
    Vector3 forward{0, 0, 1};
    bool isOrthographic = true;
};

/// A corner of a triangle that is made anew for each view.
struct LooseVertex {
    Vector3 position;  ///< In the world.
    Vector2 uv;
    Color color = Color::White();
};

/// Takes what a renderer wants drawn in one view. The renderer's property block applies to all of it.
class DrawQueue {
public:
    virtual ~DrawQueue() = default;

    /// Copies of one mesh go out in one draw call. `color` multiplies the material's.
    virtual void AddMesh(const Mesh& mesh, const Material& material, const Matrix4& localToWorld,
                         Color color = Color::White()) = 0;

    /// Triangles seen from both sides, such as particles and lines. They are copied, and keep their order.
    virtual void AddTriangles(std::span<const LooseVertex> vertices, std::span<const uint32_t> indices,
                              const Material& material) = 0;
};

}  // namespace Engine
