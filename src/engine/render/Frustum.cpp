/*
 * Tests boxes against the six planes of a camera's clip volume.
 */
#include "engine/render/Frustum.h"

#include <algorithm>

namespace Engine {

Frustum::Frustum(const Matrix4& worldToClip) {
    // On each axis, a point is inside while -w <= x <= w, so w + x and w - x are two inward
    // planes. The transpose is needed because glm indexes columns.
    const Matrix4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        planes[axis] = rows[3] + rows[axis];
        planes[axis + 3] = rows[3] - rows[axis];
    }
}

bool Frustum::Touches(const Bounds& bounds) const {
    return std::ranges::all_of(planes, [&bounds](const Vector4& plane) {
        // Tests the corner farthest along the plane's normal. Only the sign matters, so the planes
        // need not be normalised.
        return glm::dot(plane, Vector4(bounds.center, 1)) +
                   glm::dot(glm::abs(Vector3(plane)), bounds.extents) >=
               0;
    });
}

}  // namespace Engine
