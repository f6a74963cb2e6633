#pragma once

#include "engine/navigation/NavMesh.h"
#include "presentation/statemachine/StateMachineBehaviour.h"

/// A state behaviour that steers a mover towards a target object, around whatever stands in the way: a
/// navigation agent, warped to the mover before each question, finds the way, and the mover heads for its
/// first turn. Positions are judged on the ground below them. The agent never moves the mover.
class GoToTargetPosition : public VantorGames::StateMachine::StateMachine::Behaviour {
public:
    /// What the behaviour moves.
    class IMoveActor {
    public:
        virtual ~IMoveActor() = default;
        /// The wanted move, at most 1 long.
        virtual void SetMoveDirection(Engine::Vector3 direction) = 0;
        /// In the world.
        virtual Engine::Vector3 GetPosition() const = 0;
    };

    static void Describe(Engine::Type<GoToTargetPosition>& type);

    /// Before the first Update.
    void Init(Engine::Ref<IMoveActor> mover);

    void SetTarget(Engine::Ref<Engine::Transform> value) { targetPosition = value; }
    Engine::Ref<Engine::NavMeshAgent> NavMeshAgent() const { return navMeshAgent; }
    void SetNavMeshAgent(Engine::Ref<Engine::NavMeshAgent> value) { navMeshAgent = value; }
    float ReachThreshold() const { return reachThreshold; }
    void SetReachThreshold(float value) { reachThreshold = value; }

    /// Whether the mover stood within the reach of the target at the last step.
    bool ReachTargetPosition() const { return reachTargetPosition; }
    void SetReachTargetPosition(bool value) { reachTargetPosition = value; }
    /// Whether the last move was more than a creep.
    bool CanRun() const { return canRun; }
    void SetCanRun(bool value) { canRun = value; }
    /// Whether the last way found reaches the target; true while the agent is off the mesh.
    bool PathFound() const { return pathFound; }
    void SetPathFound(bool value) { pathFound = value; }

    Engine::Vector3 TargetPosition() const { return GetTargetPosition(); }

    void Enable() override;
    /// Also stops the mover.
    void Disable() override;
    /// One steering step; it runs whether or not the behaviour is enabled.
    void Update() override;

    /// The target's place on the ground.
    Engine::Vector3 GetTargetPosition() const;
    static Engine::Vector3 ProjectPosition(Engine::Vector3 position);
    /// Whether a way over the mesh from the mover reaches the target; true off the mesh, false with the
    /// agent disabled.
    bool IsClearPathFound();
    /// Where a way towards the target ends; the mover's place when none is found.
    Engine::Vector3 GetNavMeshEndPoint();

private:
    /// Whether the ground under the path's end is the target's ground.
    bool PathEndsAtTarget() const;
    /// Puts the agent where the mover is and asks it the way to the target.
    bool FindPathFromMover();

    Engine::Ref<IMoveActor> actor;
    Engine::Ref<Engine::Transform> targetPosition;
    Engine::Ref<Engine::NavMeshAgent> navMeshAgent;
    float reachThreshold = 0.4f;  ///< Metres.
    Engine::NavMeshPath navMeshPath;
    bool reachTargetPosition = false;
    bool canRun = false;
    bool pathFound = false;
};
