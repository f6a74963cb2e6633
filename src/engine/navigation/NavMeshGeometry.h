#pragma once

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

namespace Engine {

/// The solids that the navigation mesh is built over, as one soup of triangles in world space. Each
/// triangle is wound so that its normal, taken as (b - a) x (c - a), points out of its solid.
class NavMeshGeometry {
public:
    /// The enabled colliders on those layers, less the triggers and any at scale zero.
    static NavMeshGeometry OfColliders(LayerMask layers);

    /// A box as its 12 triangles; a sphere or a capsule as a coarse ball.
    void Add(const ColliderShape& shape);

    bool IsEmpty() const { return triangles.empty(); }
    /// x, y, z of each point in turn.
    const std::vector<float>& Points() const { return points; }
    /// Three indices into the points for each triangle.
    const std::vector<int>& Triangles() const { return triangles; }

private:
    void AddBox(const ColliderShape& box);
    void AddRound(const ColliderShape& round);
    int AddPoint(Vector3 point);
    Vector3 PointAt(int index) const;
    /// Turned, if need be, to face `outward`.
    void AddTriangle(int a, int b, int c, Vector3 outward);

    std::vector<float> points;
    std::vector<int> triangles;
};

}  // namespace Engine
