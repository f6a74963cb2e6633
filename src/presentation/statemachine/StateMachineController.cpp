#include "presentation/statemachine/StateMachineController.h"

#include <stdexcept>

namespace VantorGames::StateMachine {

void StateMachine::Controller::Start(std::shared_ptr<State> state) {
    // Held here, as a handler of its end may switch states again.
    if (const std::shared_ptr<State> previous = currentState) {
        previous->Stop();
    }
    currentState = std::move(state);
    if (!currentState) {
        throw std::invalid_argument("There is no state to start");
    }
    currentState->Start(this);
}

void StateMachine::Controller::StateChanged(std::shared_ptr<State> newState) {
    Start(std::move(newState));
}

void StateMachine::Controller::Update() {
    // Held here, so that a state that only the controller keeps outlives the switch that its update sets off.
    if (const std::shared_ptr<State> state = currentState) {
        state->Update();
    }
}

void StateMachine::Controller::Stop() {
    if (const std::shared_ptr<State> state = currentState) {
        state->Stop();
    }
}

}  // namespace VantorGames::StateMachine
