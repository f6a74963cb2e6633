/*
 * Each step steers an actor towards one chosen path point and picks another only once that point
 * is reached. The choice depends on where the actor stands, not on a stored index, so enabling the
 * behaviour midway joins the path at the closest point. The actor must be set through Init before
 * enabling, since the first choice already asks for its position. The agent is used only to ask
 * for a way; the actor itself receives a direction.
 */
#include "presentation/motion/FollowPath.h"

#include <algorithm>

#include "engine/content/Type.h"
#include "presentation/motion/GroundProjection.h"

using namespace Engine;

namespace VantorGames::StateMachine {
namespace {

/// How near a leg's end must come to the target for the leg to reach it.
constexpr float pathEndTolerance = 0.01f;
/// A move shorter than this is a creep.
constexpr float runningMove = 0.1f;

}  // namespace

void FollowPath::Describe(Type<FollowPath>& type) {
    type.Field("movingPath", &FollowPath::movingPath);
    type.Field("targetReachThreshold", &FollowPath::targetReachThreshold);
    type.Field("navMeshAgent", &FollowPath::navMeshAgent);
    type.Field("loop", &FollowPath::loop);
}

void FollowPath::Init(Ref<IMovingActor> actor) {
    movingActor = actor;
    navMeshPath = NavMeshPath();
}

void FollowPath::Enable() {
    Behaviour::Enable();
    UpdateTargetPosition();
}

void FollowPath::Disable() {
    Behaviour::Disable();
    // A zero move replaces the last wanted one, which would otherwise be the final word to the
    // actor.
    movingActor->SetMoveDirection(Vector3());
}

void FollowPath::UpdateTargetPosition() {
    const std::vector<Vector3> world = movingPath->GetWorldPosition();
    if (world.empty()) {
        return;
    }
    std::vector<Vector3> points;
    points.reserve(world.size());
    std::ranges::transform(world, std::back_inserter(points), ProjectOnGround);

    const Vector3 actor = ProjectOnGround(movingActor->GetPosition());
    int nearest = 0;
    for (int i = 1; i < static_cast<int>(points.size()); ++i) {
        // The strict comparison keeps the earlier of two equally near points.
        if (glm::distance(points[i], actor) < glm::distance(points[nearest], actor)) {
            nearest = i;
        }
    }

    int target = nearest;
    if (glm::distance(points[nearest], actor) < targetReachThreshold) {
        const int last = static_cast<int>(points.size()) - 1;
        // With four points and the actor at index 3, looping gives (3 + 1) % 4 = 0, while without
        // it min(4, 3) = 3 keeps the actor at the last point.
        target = loop ? (nearest + 1) % static_cast<int>(points.size()) : std::min(nearest + 1, last);
    }
    targetPosition = points[target];
}

bool FollowPath::IsTargetReached() const {
    return glm::distance(ProjectOnGround(movingActor->GetPosition()), ProjectOnGround(targetPosition)) <
           targetReachThreshold;
}

void FollowPath::Update() {
    if (movingPath->Points().empty()) {
        // Nothing to follow: standing still beats walking to wherever the target was left.
        foundPath = false;
        canRun = false;
        movingActor->SetMoveDirection(Vector3());
        return;
    }
    // Choosing only on arrival keeps the actor from turning back to a nearer point in the middle
    // of a leg.
    if (IsTargetReached()) {
        UpdateTargetPosition();
    }

    const Vector3 position = movingActor->GetPosition();
    Vector3 destination = targetPosition;
    foundPath = true;
    if (navMeshAgent->IsOnNavMesh()) {
        foundPath = false;
        navMeshAgent->Warp(position);
        // The warp may have changed whether the agent is on the mesh, so this is asked again
        // before a path is calculated.
        if (navMeshAgent->IsOnNavMesh() && navMeshAgent->CalculatePath(targetPosition, navMeshPath) &&
            !navMeshPath.Corners().empty()) {
            const std::vector<Vector3>& corners = navMeshPath.Corners();
            if (corners.size() > 1) {
                // The first corner is the start of the way, so the second is the first place to
                // head for.
                destination = corners[1];
            }
            foundPath = glm::distance(targetPosition, corners.back()) < pathEndTolerance;
        }
    }

    // Full speed from 1 unit away or more, then slower: at 0.25 units the move is 0.25 long.
    const float speedFactor = std::min(glm::distance(position, destination), 1.0f);
    canRun = speedFactor > runningMove;
    movingActor->SetMoveDirection(Normalized(destination - position) * speedFactor);
}

}  // namespace VantorGames::StateMachine
