#include "meta/unpack/TransitionSetup.h"

#include "presentation/statemachine/TransitionSO.h"

namespace VantorGames::UnpackAnimation {

void SetupTransitions(std::span<const Engine::Ref<EditableStateMachine::TransitionSO>> transitions,
                      const Engine::Payload& parameters) {
    for (const Engine::Ref<EditableStateMachine::TransitionSO> transition : transitions) {
        if (transition) {
            const Engine::Payload own = parameters;
            transition->SetupTransition(own);
        }
    }
}

}  // namespace VantorGames::UnpackAnimation
