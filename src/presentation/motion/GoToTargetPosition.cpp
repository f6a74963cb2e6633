/*
 * Each update looks up the target's ground point afresh, so a moving target is followed, then asks
 * the agent for a way and hands the actor a move. One stored path is shared by the update and the
 * two queries: FindPathFromMover fills it, and PathEndsAtTarget judges whatever it last held. The
 * queries therefore replace the stored path and warp the agent, but leave the reported flags
 * alone.
 */
#include "presentation/motion/GoToTargetPosition.h"

#include <algorithm>

#include "engine/content/Type.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"
#include "presentation/motion/GroundProjection.h"

using namespace Engine;

namespace {

/// How far above a path's end its ground is looked for, and how near the target's ground it must be.
constexpr float pathEndLift = 0.1f;
constexpr float pathEndTolerance = 0.01f;
/// A move shorter than this is a creep.
constexpr float runningMove = 0.1f;

}  // namespace

void GoToTargetPosition::Describe(Type<GoToTargetPosition>& type) {
    type.Field("targetPosition", &GoToTargetPosition::targetPosition);
    type.Field("navMeshAgent", &GoToTargetPosition::navMeshAgent);
    type.Field("reachThreshold", &GoToTargetPosition::reachThreshold);
}

void GoToTargetPosition::Init(Ref<IMoveActor> mover) {
    actor = mover;
    navMeshPath = NavMeshPath();
}

void GoToTargetPosition::Enable() {
    Behaviour::Enable();
}

void GoToTargetPosition::Disable() {
    Behaviour::Disable();
    actor->SetMoveDirection(Vector3());
}

Vector3 GoToTargetPosition::ProjectPosition(Vector3 position) {
    return ProjectOnGround(position);
}

Vector3 GoToTargetPosition::GetTargetPosition() const {
    return ProjectPosition(targetPosition->Position());
}

bool GoToTargetPosition::PathEndsAtTarget() const {
    if (navMeshPath.Corners().empty()) {
        return false;
    }
    // Lifted so that the downward ray starts above the surface and not on it.
    const Vector3 end = navMeshPath.Corners().back() + pathEndLift * Direction::up;
    const auto ground = Physics::Raycast({end, -Direction::up});
    // No ground below the end counts as not reaching the target.
    return ground && glm::distance(ground->point, GetTargetPosition()) < pathEndTolerance;
}

bool GoToTargetPosition::FindPathFromMover() {
    navMeshAgent->Warp(actor->GetPosition());
    return navMeshAgent->IsOnNavMesh() && navMeshAgent->CalculatePath(GetTargetPosition(), navMeshPath);
}

void GoToTargetPosition::Update() {
    Behaviour::Update();
    // The target itself is the fallback: without a usable way the actor still heads straight for
    // it, with pathFound false if the agent was on the mesh.
    Vector3 destination = GetTargetPosition();
    pathFound = true;
    if (navMeshAgent->IsOnNavMesh()) {
        pathFound = false;
        // A way needs two corners to give a direction, the first being its start.
        if (FindPathFromMover() && navMeshPath.Corners().size() >= 2) {
            destination = navMeshPath.Corners()[1];
            pathFound = PathEndsAtTarget();
        }
    }

    const Vector3 position = actor->GetPosition();
    // Caps the move at length 1 and eases it near the destination: 0.3 away gives 0.3.
    const float speedFactor = std::min(glm::distance(position, destination), 1.0f);
    actor->SetMoveDirection(Normalized(destination - position) * speedFactor);
    // Both points are compared on the ground, so a difference in height above it does not count.
    reachTargetPosition = glm::distance(ProjectPosition(position),
                                        ProjectPosition(targetPosition->Position())) < reachThreshold;
    canRun = speedFactor > runningMove;
}

bool GoToTargetPosition::IsClearPathFound() {
    if (!navMeshAgent->IsActiveAndEnabled()) {
        return false;
    }
    if (!navMeshAgent->IsOnNavMesh()) {
        return true;
    }
    // The order matters: the path must be filled before its end is judged, and a failed search
    // skips the judging.
    return FindPathFromMover() && PathEndsAtTarget();
}

Vector3 GoToTargetPosition::GetNavMeshEndPoint() {
    if (!navMeshAgent) {
        return Vector3();
    }
    if (actor && navMeshAgent->IsOnNavMesh() && FindPathFromMover() && !navMeshPath.Corners().empty()) {
        return navMeshPath.Corners().back();
    }
    // Without an actor there is no position to fall back on, so the zero vector is returned.
    return actor ? actor->GetPosition() : Vector3();
}
