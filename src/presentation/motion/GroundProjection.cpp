/*
 * Casts a ray straight down from a point and returns the hit, or the point unchanged when nothing
 * lies below.
 */
#include "presentation/motion/GroundProjection.h"

#include "engine/physics/Physics.h"

using namespace Engine;

Vector3 ProjectOnGround(Vector3 point) {
    const auto hit = Physics::Raycast({point, -Direction::up});
    return hit ? hit->point : point;
}
