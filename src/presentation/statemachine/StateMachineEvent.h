#pragma once

#include <functional>

#include "engine/object/CallbackList.h"
#include "engine/object/Object.h"
#include "presentation/statemachine/StateMachine.h"

namespace VantorGames::StateMachine {

/// What makes a transition fire. Raising Triggered reaches a transition only while the state that lists it is
/// started; the state enables its events as it starts and disables them as it stops.
class StateMachine::Event : public Engine::Record {
public:
    Engine::CallbackList<>& Triggered() { return triggered; }
    bool Enabled() const { return enabled; }

    virtual void Enable();
    virtual void Disable();
    /// On every update of a started state that lists it. A subclass polls its condition here.
    virtual void Update();

    /// Raises Triggered, enabled or not.
    void Trigger();

private:
    Engine::CallbackList<> triggered;
    bool enabled = false;
};

/// Fires on every update in which its condition holds.
class StateMachine::PredicateEvent : public StateMachine::Event {
public:
    explicit PredicateEvent(std::function<bool()> predicate);

    /// Asks the predicate whether or not the event is enabled: after a switch of state the old state's
    /// remaining events are still asked, but reach nothing.
    void Update() override;

private:
    std::function<bool()> predicate;
};

/// Fires when code says so, and only while enabled, so that a call before its state starts, while its state
/// is enabling its behaviour, or after its state stops is lost.
class StateMachine::ManualEvent : public StateMachine::Event {
public:
    void InvokeTrigger();
};

}  // namespace VantorGames::StateMachine
