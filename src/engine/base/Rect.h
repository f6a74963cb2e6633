#pragma once

#include "engine/base/Vector.h"

namespace Engine {

/// An upright rectangle from its bottom left to its top right corner.
struct Rect {
    Vector2 min;
    Vector2 max;

    Vector2 Size() const { return max - min; }
    Vector2 Center() const { return (min + max) * 0.5f; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    bool IsEmpty() const { return !(max.x > min.x && max.y > min.y); }

    bool Contains(Vector2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }

    Rect Intersection(const Rect& other) const {
        return {glm::max(min, other.min), glm::min(max, other.max)};
    }

    /// With its left, bottom, right and top edge moved inwards by these amounts.
    Rect Inset(Vector4 edges) const {
        return {min + Vector2(edges.x, edges.y), max - Vector2(edges.z, edges.w)};
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

/// A box along the axes.
struct Bounds {
    Vector3 center;
    Vector3 extents;  ///< Half the size.

    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    Vector3 Size() const { return extents * 2.0f; }
};

}  // namespace Engine
