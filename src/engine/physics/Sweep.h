#pragma once

#include <optional>

#include "engine/physics/Collider.h"

namespace Engine::Physics {

/// The end of a sweep that met its shape.
struct Touch {
    float distance = 0;
    Vector3 normal;
};

/// Moves a ball (a point, at radius 0) along the path until it meets the shape from outside.
std::optional<Touch> Sweep(const Ray& path, float radius, float maxDistance, const ColliderShape& shape);

}  // namespace Engine::Physics
