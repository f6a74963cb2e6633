/*
 * Answers casts by sweeping a path against each enabled collider in turn, and passes simulation
 * and gravity on to PhysicsWorld. Casts read the colliders directly, so they work without a world.
 */
#include "engine/physics/Physics.h"

#include "engine/base/Static.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Sweep.h"

namespace Engine::Physics {
namespace {

constexpr Vector3 earthGravity{0, -9.81f, 0};

Static<bool> isSimulationHeld;
/// None until it is set, for the launch's.
Static<std::optional<Vector3>> gravity;

}  // namespace

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    return SphereCast(ray, 0, maxDistance, layers);
}

std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask layers) {
    // With a unit direction, distances come out in world units however long the ray's direction
    // is.
    const Ray path{ray.origin, Normalized(ray.direction)};
    if (path.direction == Vector3(0)) {
        return std::nullopt;
    }

    // Every collider has to be asked whether it has moved, so a tree over them would save nothing.
    std::optional<RaycastHit> nearest;
    for (const Ref<Collider> collider : Collider::Enabled()) {
        if (collider->IsTrigger() || !layers.Contains(collider->GetObject()->Layer())) {
            continue;
        }

        const std::optional<ColliderShape>& shape = collider->WorldShape();
        // Each hit shortens the reach for the colliders after it: once one is found at 4, the next
        // is swept over 4 at most.
        const float reach = nearest ? nearest->distance : maxDistance;
        if (const auto touch = shape ? Sweep(path, radius, reach, *shape) : std::nullopt) {
            // The surface lies one radius back from the ball's centre: a centre at height 2,
            // normal up and radius 0.5 give a point at 1.5.
            const Vector3 point = path.PointAt(touch->distance) - touch->normal * radius;
            nearest = {collider, point, touch->normal, touch->distance};
        }
    }
    return nearest;
}

bool IsAutoSimulating() {
    return !*isSimulationHeld;
}

void SetAutoSimulation(bool value) {
    *isSimulationHeld = !value;
}

void Simulate(float seconds) {
    PhysicsWorld::Step(seconds);
}

Vector3 Gravity() {
    return gravity->value_or(earthGravity);
}

void SetGravity(Vector3 value) {
    *gravity = value;
    PhysicsWorld::SetGravity(value);
}

bool HasWorld() {
    return PhysicsWorld::Exists();
}

}  // namespace Engine::Physics
