#include "presentation/statemachine/TransitionSO.h"

#include "engine/content/Type.h"
#include "presentation/statemachine/StateSO.h"

using namespace Engine;

namespace VantorGames::EditableStateMachine {

void TransitionSO::Describe(Type<TransitionSO>& type) {
    type.Field("targetState", &TransitionSO::targetState);
}

std::shared_ptr<TransitionSO::Machine::State::Transition> TransitionSO::BuildTransition(
    std::shared_ptr<Machine::Event> event) {
    if (!transition) {
        // Building the target may come back here, through a state that lists this same asset.
        const std::shared_ptr<Machine::State> target = targetState->State();
        if (!transition) {
            transition = std::make_shared<Machine::State::Transition>(std::move(event), target);
        }
    }
    return transition;
}

}  // namespace VantorGames::EditableStateMachine
