#pragma once

#include "presentation/statemachine/StateMachineState.h"

namespace VantorGames::StateMachine {

/// Runs one current state at a time, and switches when the current state's transition fires.
class StateMachine::Controller : public Engine::Record, public StateMachine::State::IEventCallback {
public:
    /// None until the first start. A stopped state stays current.
    const std::shared_ptr<State>& CurrentState() const { return currentState; }

    /// Stops the current state, if any, even when it is the one given, and starts the given one. Throws for
    /// none, having stopped the current one: a transition whose target is gone has fired.
    void Start(std::shared_ptr<State> state);
    void StateChanged(std::shared_ptr<State> newState) override;
    void Update();
    void Stop();

private:
    std::shared_ptr<State> currentState;
};

}  // namespace VantorGames::StateMachine
