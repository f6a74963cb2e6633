#pragma once

#include <vector>

#include "engine/base/Vector.h"
#include "engine/object/Ref.h"

namespace Engine {

class Collider;
class Rigidbody;
class SceneObject;

enum class ContactPhase { Enter, Stay, Exit };

struct ContactPoint {
    Vector3 point;
    /// From the other collider towards this one.
    Vector3 normal;
    /// Below zero where the two overlap.
    float separation = 0;
};

/// Two solid colliders touching, as one of them sees it. Two records are equal when they are of the same
/// pair seen from the same side, so a list of them can be kept by enter and exit.
struct Collision {
    Ref<Collider> thisCollider;
    Ref<Collider> collider;    ///< The other.
    Ref<Rigidbody> rigidbody;  ///< The other's, none for a collider of the scene.
    Ref<SceneObject> object;   ///< The other collider's.
    /// The other's velocity less this one's as they came into the step that found them touching, which on
    /// enter is how hard they met.
    Vector3 relativeVelocity;
    /// Where they touch; empty on exit.
    std::vector<ContactPoint> contacts;

    friend bool operator==(const Collision& a, const Collision& b) {
        return a.thisCollider == b.thisCollider && a.collider == b.collider;
    }
};

}  // namespace Engine
