/*
 * Gives boxes, spheres and capsules their kind and half extents at a given scale, which the base
 * class then places. Negative sizes and radii count as positive.
 */
#include "engine/physics/Colliders.h"

#include <algorithm>

#include "engine/content/Type.h"

namespace Engine {

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Base<Collider>();
    type.Field("size", &BoxCollider::size);
}

void BoxCollider::SetSize(Vector3 value) {
    size = value;
    MarkShapeChanged();
}

ColliderShape BoxCollider::ShapeAtScale(Vector3 scale) const {
    return {.kind = ColliderShape::Kind::Box, .extents = glm::abs(size) * scale * 0.5f};
}

void SphereCollider::Describe(Type<SphereCollider>& type) {
    type.Base<Collider>();
    type.Field("radius", &SphereCollider::radius);
}

ColliderShape SphereCollider::ShapeAtScale(Vector3 scale) const {
    // A radius of 0.5 at scale (1, 2, 3) becomes 1.5.
    const float scaledRadius = std::abs(radius) * std::max({scale.x, scale.y, scale.z});
    return {.kind = ColliderShape::Kind::Sphere, .extents = Vector3(scaledRadius)};
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
    type.Base<Collider>();
    type.Field("radius", &CapsuleCollider::radius);
    type.Field("height", &CapsuleCollider::height);
    type.Field("along", &CapsuleCollider::along);
}

ColliderShape CapsuleCollider::ShapeAtScale(Vector3 scale) const {
    const int axis = static_cast<int>(along);
    // The two axes across the capsule set its radius. Along X with radius 0.5, height 2 and scale
    // (3, 1, 2), the radius is 1 and the half height 3.
    const float scaledRadius = std::abs(radius) * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    // Never less than the radius, or MakeShape would work out a negative cylinder length.
    const float halfHeight = std::max(height * scale[axis] * 0.5f, scaledRadius);
    // Indexed by Along, so the rows must keep its order.
    const Vector3 turnsFromY[] = {{0, 0, 90}, {0, 0, 0}, {90, 0, 0}};

    return {.kind = ColliderShape::Kind::Capsule,
            .extents = {scaledRadius, halfHeight, scaledRadius},
            .rotation = FromEuler(turnsFromY[axis])};
}

}  // namespace Engine
