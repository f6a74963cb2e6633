#include "presentation/statemachine/behaviour/StateMachineController.h"

#include "engine/content/Type.h"

using namespace Engine;

namespace VantorGames::StateMachineBehaviour {

void StateMachineController::Describe(Type<StateMachineController>& type) {
    type.Field("entryState", &StateMachineController::entryState);
}

void StateMachineController::OnStart() {
    if (!entryState) {
        return;
    }
    currentState = entryState;
    currentState->ChangeState.Add({this, &StateMachineController::HandleTransitionEventTriggered});
    currentState->EnterState();
}

void StateMachineController::HandleTransitionEventTriggered(Ref<State> newState) {
    // A transition that leads nowhere would leave the machine without a state, for good.
    if (!newState) {
        return;
    }
    currentState->LeaveState();
    currentState->ChangeState.Remove({this, &StateMachineController::HandleTransitionEventTriggered});
    currentState = newState;
    // Listening before entering lets a trigger that fires on entry switch at once.
    currentState->ChangeState.Add({this, &StateMachineController::HandleTransitionEventTriggered});
    currentState->EnterState();
}

void StateMachineController::OnFrame() {
    if (currentState && currentState->Behaviour()) {
        currentState->Behaviour()->UpdateBehaviour();
    }
}

void StateMachineController::OnDestroy() {
    if (currentState) {
        currentState->LeaveState();
        currentState->ChangeState.Remove({this, &StateMachineController::HandleTransitionEventTriggered});
    }
}

}  // namespace VantorGames::StateMachineBehaviour
