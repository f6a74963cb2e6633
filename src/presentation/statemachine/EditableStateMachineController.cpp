/*
 * Drives a state machine from a list of state assets: waking sets up each asset, a start enters
 * the first, and each frame steps the machine while isRunning holds.
 */
#include "presentation/statemachine/EditableStateMachineController.h"

#include "engine/content/Type.h"
#include "presentation/statemachine/StateSO.h"

using namespace Engine;

namespace VantorGames::EditableStateMachine {

void EditableStateMachineController::Describe(Type<EditableStateMachineController>& type) {
    type.Field("states", &EditableStateMachineController::states);
    type.Operation("StartStateMachine", &EditableStateMachineController::StartStateMachine);
    type.Operation("StopStateMachine", &EditableStateMachineController::StopStateMachine);
}

void EditableStateMachineController::StartStateMachine() {
    if (states.empty()) {
        return;
    }
    // Set before the start, so that a StopStateMachine called while the first state is being
    // entered still takes effect.
    isRunning = true;
    stateMachineController.Start(states.front()->State());
}

void EditableStateMachineController::StopStateMachine() {
    isRunning = false;
}

void EditableStateMachineController::OnWake() {
    for (const Ref<StateSO> state : states) {
        if (state) {
            state->SetupState({});
        }
    }
}

void EditableStateMachineController::OnFrame() {
    // A switch to a target that is gone leaves no current state while isRunning stays true; frames
    // then do nothing until the next start.
    if (isRunning && stateMachineController.CurrentState()) {
        stateMachineController.Update();
    }
}

}  // namespace VantorGames::EditableStateMachine
