/*
 * Walks a character round a route of points. Each update first checks whether the kept target has
 * been reached, choosing another if so, and then moves towards the target. Only the target is kept
 * between updates: the route is read anew at each choice, so points that have moved count from the
 * next choice on.
 */
#include "presentation/statemachine/behaviour/Patrol.h"

#include "engine/content/Type.h"
#include "engine/scene/Transform.h"
#include "presentation/statemachine/behaviour/CharacterSteering.h"

using namespace Engine;

namespace VantorGames::StateMachineBehaviour {

void Patrol::Describe(Type<Patrol>& type) {
    type.Base<StateBehaviour>();
    type.Field("patrolRoute", &Patrol::patrolRoute);
    type.Field("reachCheckPointThreshold", &Patrol::reachCheckPointThreshold);
    type.Field("navMeshAgent", &Patrol::navMeshAgent);
    type.Field("characterController", &Patrol::characterController);
    type.Field("animator", &Patrol::animator);
    type.Field("movingBlendKey", &Patrol::MovingBlendKey);
    type.Field("patrolSpeed", &Patrol::PatrolSpeed);
}

void Patrol::OnWake() {
    // The character's own place serves as a target already reached, so the first update normally
    // picks a point of the route.
    targetPosition = OwnPosition();
    navMeshPath = NavMeshPath();
}

Vector3 Patrol::OwnPosition() const {
    return GetTransform()->Position();
}

void Patrol::UpdateBehaviour() {
    // Comes before the move, so that a newly chosen target steers the character in the same
    // update.
    UpdateTargetPoint();
    UpdateMoving();
}

int Patrol::ClosestPointIndex(const std::vector<Vector3>& points, Vector3 position) {
    int closest = -1;
    for (int i = 0; i < static_cast<int>(points.size()); ++i) {
        // The strict comparison keeps the earlier of two equally near points; -1 remains only for
        // an empty list.
        if (closest < 0 || glm::distance(points[i], position) < glm::distance(points[closest], position)) {
            closest = i;
        }
    }
    return closest;
}

void Patrol::UpdateTargetPoint() {
    const Vector3 position = OwnPosition();
    reachTarget = glm::distance(position, targetPosition) <= reachCheckPointThreshold;
    if (!reachTarget) {
        return;
    }
    const std::vector<Vector3> route = patrolRoute->GetWorldPosition();
    const int closest = ClosestPointIndex(route, position);
    if (closest < 0) {
        // With an empty route the old target stays, and UpdateMoving goes on heading for it.
        return;
    }

    // The first point from the closest on that is out of reach; the closest itself when all are within it.
    const int count = static_cast<int>(route.size());
    const auto withinReach = [&](int index) {
        return glm::distance(route[index], position) <= reachCheckPointThreshold;
    };
    int candidate = closest;
    // With four points, closest 2, and points 2 and 3 within reach, step 1 gives 3 and step 2
    // gives (2 + 2) % 4 = 0, where the loop ends. With all four within reach, step 4 comes back to
    // 2.
    for (int step = 1; step <= count && withinReach(candidate); ++step) {
        candidate = (closest + step) % count;
    }
    targetPosition = route[candidate];
}

void Patrol::UpdateMoving() {
    const Vector3 move = CharacterSteering::MoveTowards(*navMeshAgent, navMeshPath, OwnPosition(),
                                                        targetPosition, PatrolSpeed);
    CharacterSteering::Apply(move, *characterController, animator, MovingBlendKey);
}

}  // namespace VantorGames::StateMachineBehaviour
