#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/navigation/NavMesh.h"
#include "presentation/motion/ForceBasedCharacterController.h"
#include "presentation/motion/PolyPath.h"
#include "presentation/statemachine/behaviour/StateBehaviour.h"

namespace VantorGames::StateMachineBehaviour {

/// Walks the character round a route of points, over the navigation mesh: it heads for the route point
/// nearest to it, and once there for the next one that is not.
class Patrol : public StateBehaviour {
public:
    static void Describe(Engine::Type<Patrol>& type);

    Engine::Vector3 TargetPosition() const { return targetPosition; }
    bool ReachTarget() const { return reachTarget; }

    void UpdateBehaviour() override;
    /// Moves the target on when the character has come to it.
    void UpdateTargetPoint();
    void UpdateMoving();
    /// The lowest index among the route points nearest to the position; -1 for an empty route.
    static int ClosestPointIndex(const std::vector<Engine::Vector3>& points, Engine::Vector3 position);

protected:
    void OnWake() override;

private:
    Engine::Vector3 OwnPosition() const;

    Engine::Ref<PolyPath> patrolRoute;
    float reachCheckPointThreshold = 1;
    Engine::Ref<Engine::NavMeshAgent> navMeshAgent;
    Engine::Ref<ForceBasedCharacterController> characterController;
    Engine::Ref<Engine::Animator> animator;
    std::string MovingBlendKey = "MovingBlendKey";
    float PatrolSpeed = 0.2f;
    Engine::Vector3 targetPosition;
    bool reachTarget = false;
    Engine::NavMeshPath navMeshPath;
};

}  // namespace VantorGames::StateMachineBehaviour
