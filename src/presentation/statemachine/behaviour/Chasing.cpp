/*
 * Steers a character after a target taken from its vision trigger. OnBehaviourEnable picks the
 * target, and each UpdateBehaviour heads for where that target is now, so the target may move but
 * is not chosen again until the next enable.
 */
#include "presentation/statemachine/behaviour/Chasing.h"

#include "engine/content/Type.h"
#include "engine/scene/Transform.h"
#include "presentation/statemachine/behaviour/CharacterSteering.h"

using namespace Engine;

namespace VantorGames::StateMachineBehaviour {

void Chasing::Describe(Type<Chasing>& type) {
    type.Base<StateBehaviour>();
    type.Field("visionTrigger", &Chasing::visionTrigger);
    type.Field("enemyTag", &Chasing::enemyTag);
    type.Field("navMeshAgent", &Chasing::navMeshAgent);
    type.Field("characterController", &Chasing::characterController);
    type.Field("animator", &Chasing::animator);
    type.Field("movingBlendKey", &Chasing::MovingBlendKey);
    type.Field("chasingSpeed", &Chasing::ChasingSpeed);
}

void Chasing::OnWake() {
    navMeshPath = NavMeshPath();
}

void Chasing::OnBehaviourEnable() {
    // Cleared first, so a target from an earlier entry does not survive an entry that finds none.
    target = nullptr;
    for (const Ref<Collider>& seen : visionTrigger->GetEnteredObjects()) {
        // The first match in the trigger's order wins, with no regard to distance.
        if (seen && seen->GetObject()->Tag() == enemyTag) {
            target = seen->GetTransform();
            break;
        }
    }
}

void Chasing::UpdateBehaviour() {
    Vector3 move;
    if (target) {
        move = CharacterSteering::MoveTowards(*navMeshAgent, navMeshPath, GetTransform()->Position(),
                                              target->Position(), ChasingSpeed);
    }
    // Applied without a target too, so that the last move does not stay in force.
    CharacterSteering::Apply(move, *characterController, animator, MovingBlendKey);
}

}  // namespace VantorGames::StateMachineBehaviour
