#pragma once

#include "engine/navigation/NavMesh.h"
#include "presentation/motion/PolyPath.h"
#include "presentation/statemachine/StateMachineBehaviour.h"

namespace VantorGames::StateMachine {

/// A state behaviour that walks a mover along the points of a path, one after another, around whatever
/// stands in the way: a navigation agent finds each leg, and the mover heads for the leg's first turn.
/// Positions are judged on the ground below them.
class FollowPath : public StateMachine::Behaviour {
public:
    /// What the behaviour moves.
    class IMovingActor {
    public:
        virtual ~IMovingActor() = default;
        /// The wanted move: a direction scaled by up to 1.
        virtual void SetMoveDirection(Engine::Vector3 direction) = 0;
        virtual Engine::Vector3 GetPosition() const = 0;
    };

    static void Describe(Engine::Type<FollowPath>& type);

    /// Before the first Enable.
    void Init(Engine::Ref<IMovingActor> movingActor);

    Engine::Ref<PolyPath> MovingPath() const { return movingPath; }
    void SetMovingPath(Engine::Ref<PolyPath> value) { movingPath = value; }
    float TargetReachThreshold() const { return targetReachThreshold; }
    void SetTargetReachThreshold(float value) { targetReachThreshold = value; }
    Engine::Ref<Engine::NavMeshAgent> NavMeshAgent() const { return navMeshAgent; }
    void SetNavMeshAgent(Engine::Ref<Engine::NavMeshAgent> value) { navMeshAgent = value; }
    bool Loop() const { return loop; }
    void SetLoop(bool value) { loop = value; }

    /// The path point steered to, on the ground.
    Engine::Vector3 TargetPosition() const { return targetPosition; }
    /// Whether the last leg found on the mesh ends at the target.
    bool FoundPath() const { return foundPath; }
    /// Whether the last move was more than a creep.
    bool CanRun() const { return canRun; }

    void Enable() override;
    void Disable() override;
    /// One step. With no path point to head for, the mover stands still.
    void Update() override;

    /// Picks the point to head for: the one nearest the mover, or the next when the mover is there already.
    void UpdateTargetPosition();

private:
    bool IsTargetReached() const;

    Engine::Ref<IMovingActor> movingActor;
    Engine::Ref<PolyPath> movingPath;
    float targetReachThreshold = 0.4f;  ///< World units.
    Engine::Ref<Engine::NavMeshAgent> navMeshAgent;
    bool loop = false;
    Engine::Vector3 targetPosition;
    Engine::NavMeshPath navMeshPath;
    bool foundPath = true;
    bool canRun = true;
};

}  // namespace VantorGames::StateMachine
