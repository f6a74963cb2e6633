/*
 * Implements the hooks that a state calls as it starts, updates and stops: the base only keeps a
 * flag, and ActionBehaviour sets that flag before it calls its listener.
 */
#include "presentation/statemachine/StateMachineBehaviour.h"

namespace VantorGames::StateMachine {

void StateMachine::Behaviour::Enable() {
    enabled = true;
}

void StateMachine::Behaviour::Disable() {
    enabled = false;
}

void StateMachine::Behaviour::Update() {}

StateMachine::ActionBehaviour::ActionBehaviour(Engine::Listener<> onEnable, Engine::Listener<> onDisable,
                                               Engine::Listener<> onUpdate)
    : onEnable(std::move(onEnable)), onDisable(std::move(onDisable)), onUpdate(std::move(onUpdate)) {}

void StateMachine::ActionBehaviour::Enable() {
    // The flag changes first, so the listener already finds Enabled() true.
    Behaviour::Enable();
    onEnable();
}

void StateMachine::ActionBehaviour::Disable() {
    Behaviour::Disable();
    onDisable();
}

void StateMachine::ActionBehaviour::Update() {
    onUpdate();
}

}  // namespace VantorGames::StateMachine
