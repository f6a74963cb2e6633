/*
 * Turns polled conditions and direct calls into the Triggered callback that transitions link to;
 * of the events here, only ManualEvent checks the enabled flag before firing.
 */
#include "presentation/statemachine/StateMachineEvent.h"

namespace VantorGames::StateMachine {

void StateMachine::Event::Enable() {
    enabled = true;
}

void StateMachine::Event::Disable() {
    enabled = false;
}

void StateMachine::Event::Update() {}

void StateMachine::Event::Trigger() {
    triggered.Invoke();
}

StateMachine::PredicateEvent::PredicateEvent(std::function<bool()> predicate)
    : predicate(std::move(predicate)) {}

void StateMachine::PredicateEvent::Update() {
    // An empty std::function is ruled out first, as calling it would throw std::bad_function_call.
    if (predicate && predicate()) {
        Trigger();
    }
}

void StateMachine::ManualEvent::InvokeTrigger() {
    if (Enabled()) {
        Trigger();
    }
}

}  // namespace VantorGames::StateMachine
