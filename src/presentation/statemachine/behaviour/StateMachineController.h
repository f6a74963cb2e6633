#pragma once

#include "presentation/statemachine/behaviour/State.h"

namespace VantorGames::StateMachineBehaviour {

/// Runs a character's state machine made of state components: enters the entry state when it starts, steps
/// the current state's behaviour every frame, and switches when the current state asks to.
class StateMachineController : public Engine::Component {
public:
    static void Describe(Engine::Type<StateMachineController>& type);

    /// None until the controller starts.
    Engine::Ref<State> CurrentState() const { return currentState; }

    /// Leaves the current state and enters the new one, which may switch again while it is entered. A
    /// transition without a new state changes nothing.
    void HandleTransitionEventTriggered(Engine::Ref<State> newState);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnFrame() override;

    Engine::Ref<State> currentState;
    Engine::Ref<State> entryState;
};

}  // namespace VantorGames::StateMachineBehaviour
