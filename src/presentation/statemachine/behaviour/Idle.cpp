/*
 * Applies an empty move on every update, resetting both the character's direction and the
 * animator's blend value.
 */
#include "presentation/statemachine/behaviour/Idle.h"

#include "engine/content/Type.h"
#include "presentation/statemachine/behaviour/CharacterSteering.h"

using namespace Engine;

namespace VantorGames::StateMachineBehaviour {

void Idle::Describe(Type<Idle>& type) {
    type.Base<StateBehaviour>();
    type.Field("characterController", &Idle::characterController);
    type.Field("animator", &Idle::animator);
    type.Field("movingBlendKey", &Idle::MovingBlendKey);
}

void Idle::UpdateBehaviour() {
    // Repeated on each update rather than once on entry, so a move set in between is overwritten.
    CharacterSteering::Apply(Vector3(), *characterController, animator, MovingBlendKey);
}

}  // namespace VantorGames::StateMachineBehaviour
