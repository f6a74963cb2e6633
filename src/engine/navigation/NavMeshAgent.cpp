/*
 * Keeps an agent's place as a point plus the mesh version that it was sampled on.
 */
#include "engine/content/Type.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/Transform.h"

namespace Engine {

void NavMeshAgent::Describe(Type<NavMeshAgent>& type) {
    type.ExecutionOrder(engineOrder + 2);
    type.Field("radius", &NavMeshAgent::radius);
    type.Field("height", &NavMeshAgent::height);
}

bool NavMeshAgent::IsOnNavMesh() const {
    // A place taken on version 3 stops counting once a build or clear makes it 4, until the next
    // warp.
    return IsActiveAndEnabled() && placed && placedOnVersion == Navigation::Version() &&
           Navigation::HasMesh();
}

Vector3 NavMeshAgent::Position() const {
    return IsOnNavMesh() ? *placed : GetTransform()->Position();
}

bool NavMeshAgent::Warp(Vector3 point) {
    // The old place is overwritten even when nothing is found, so a failed warp leaves the agent
    // off the mesh.
    placed = IsActiveAndEnabled() ? Navigation::SamplePosition(point, height) : std::nullopt;
    placedOnVersion = Navigation::Version();
    return placed.has_value();
}

bool NavMeshAgent::CalculatePath(Vector3 target, NavMeshPath& path) const {
    if (!IsOnNavMesh()) {
        path.Clear();
        return false;
    }
    return Navigation::CalculatePath(*placed, target, path);
}

void NavMeshAgent::OnEnable() {
    Warp(GetTransform()->Position());
}

}  // namespace Engine
