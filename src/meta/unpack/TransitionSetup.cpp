/*
 * Passes one shared payload to each transition in turn; an empty entry is skipped and doesn't keep
 * the later ones from their setup.
 */
#include "meta/unpack/TransitionSetup.h"

#include "presentation/statemachine/TransitionSO.h"

namespace VantorGames::UnpackAnimation {

void SetupTransitions(std::span<const Engine::Ref<EditableStateMachine::TransitionSO>> transitions,
                      const Engine::Payload& parameters) {
    for (const Engine::Ref<EditableStateMachine::TransitionSO> transition : transitions) {
        if (transition) {
            transition->SetupTransition(parameters);
        }
    }
}

}  // namespace VantorGames::UnpackAnimation
