#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Rect.h"

namespace Engine {

/// Triangles, clockwise seen from their front. Each channel but `positions` is either empty or as long as it.
struct MeshData {
    /// Each vertex takes the mean direction of the triangles that share it.
    void RecalculateNormals();
    /// From the normals and the texture coordinates; w is the side on which the third axis lies.
    void RecalculateTangents();
    /// Adds a copy of `other`. A channel that only one of the two has is filled up with its default.
    void Append(const MeshData& other, const Matrix4& placement = Matrix4(1));

    Bounds CalculateBounds() const;
    /// Throws std::invalid_argument for a channel of the wrong length, or an index without a vertex.
    void Validate() const;

    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector4> tangents;
    /// The shaders read u and v; the third coordinate goes with them for whoever builds on the data.
    std::vector<Vector3> uvs;
    std::vector<Color> colors;  ///< Default white.
    std::vector<float> tints;   ///< How far the material's colour multiplies the vertex's. Default 1.
    std::vector<uint32_t> indices;
};

/// The box along the axes that holds `bounds` once it is placed.
Bounds TransformBounds(const Bounds& bounds, const Matrix4& placement);

}  // namespace Engine
