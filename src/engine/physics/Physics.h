#pragma once

#include <limits>
#include <optional>

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

namespace Engine {

/// Where a cast first touched a collider.
struct RaycastHit {
    Ref<Collider> collider;
    Vector3 point;  ///< On the collider's surface.
    Vector3 normal;
    float distance = 0;  ///< How far the ray, or the sphere's centre, had come.
};

/// Questions to the colliders of all loaded scenes, as they stand at the moment of asking.
namespace Physics {

inline constexpr float unlimited = std::numeric_limits<float>::infinity();

/// The nearest hit. A collider that the cast starts in is not hit, nor is a trigger.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = unlimited,
                                  LayerMask layers = LayerMask::Raycastable());
/// The same for a ball that moves along the ray.
std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance = unlimited,
                                     LayerMask layers = LayerMask::Raycastable());

/// Whether the world advances in each physics step; on at launch. Casts, and the components' own physics
/// steps, go on either way.
bool IsAutoSimulating();
void SetAutoSimulation(bool value);
/// Advances the world by hand, contacts reported, whether or not it simulates by itself.
void Simulate(float seconds);

/// In units a second each second; (0, -9.81, 0) at launch.
Vector3 Gravity();
void SetGravity(Vector3 value);

/// Whether the world exists: it does while a body is enabled.
bool HasWorld();

}  // namespace Physics
}  // namespace Engine
