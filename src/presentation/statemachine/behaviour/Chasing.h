#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/navigation/NavMesh.h"
#include "presentation/motion/ForceBasedCharacterController.h"
#include "presentation/motion/TriggerEvent.h"
#include "presentation/statemachine/behaviour/StateBehaviour.h"

namespace VantorGames::StateMachineBehaviour {

/// Runs the character after an enemy that its vision volume holds, over the navigation mesh. The enemy is
/// chosen once, as the state is entered; with none in sight then, the character stands.
class Chasing : public StateBehaviour {
public:
    static void Describe(Engine::Type<Chasing>& type);

    Engine::Ref<Engine::Transform> Target() const { return target; }

    void UpdateBehaviour() override;
    void OnBehaviourEnable() override;

protected:
    void OnWake() override;

private:
    Engine::Ref<TriggerEvent> visionTrigger;
    std::string enemyTag;
    Engine::Ref<Engine::NavMeshAgent> navMeshAgent;
    Engine::Ref<ForceBasedCharacterController> characterController;
    Engine::Ref<Engine::Animator> animator;
    std::string MovingBlendKey = "MovingBlendKey";
    float ChasingSpeed = 1;
    Engine::NavMeshPath navMeshPath;
    Engine::Ref<Engine::Transform> target;
};

}  // namespace VantorGames::StateMachineBehaviour
