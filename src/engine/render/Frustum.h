#pragma once

#include <array>

#include "engine/base/Rect.h"

namespace Engine {

/// The space that a camera sees.
class Frustum {
public:
    explicit Frustum(const Matrix4& worldToClip);

    /// Never false for a box that can be seen; true for a few that cannot.
    bool Touches(const Bounds& bounds) const;

private:
    std::array<Vector4, 6> planes;  ///< Facing inwards.
};

}  // namespace Engine
