#pragma once

#include <memory>
#include <vector>

#include "engine/object/CallbackList.h"
#include "engine/object/Ref.h"
#include "presentation/statemachine/StateMachine.h"

namespace VantorGames::StateMachine {

/// One state of a machine: a behaviour, and the transitions that may leave it, in the order in which they are
/// tried. A state is idle, or started by a controller: then its behaviour and its transitions' events are
/// enabled and hooked to it, and a firing transition asks the controller to switch. States can be started
/// again and again.
class StateMachine::State : public Engine::Record {
public:
    /// Told by a started state that one of its transitions has fired. It is an engine object, such as a
    /// controller.
    class IEventCallback {
    public:
        virtual ~IEventCallback() = default;
        virtual void StateChanged(std::shared_ptr<State> newState) = 0;
    };

    class Transition;

    explicit State(std::shared_ptr<StateMachine::Behaviour> behaviour);

    /// At the end of Start.
    Engine::CallbackList<State&>& StateStarted() { return stateStarted; }
    /// At the end of Stop.
    Engine::CallbackList<State&>& StateEnded() { return stateEnded; }

    const std::shared_ptr<StateMachine::Behaviour>& Behaviour() const { return behaviour; }
    void SetBehaviour(std::shared_ptr<StateMachine::Behaviour> value) { behaviour = std::move(value); }
    const std::vector<std::shared_ptr<Transition>>& Transitions() const { return transitions; }
    void SetTransitions(std::vector<std::shared_ptr<Transition>> value) { transitions = std::move(value); }

    /// Enables the behaviour and the events before it links the events to the transitions and keeps the
    /// callback, so that a trigger raised while enabling reaches nothing.
    void Start(Engine::Ref<IEventCallback> callback);
    /// Updates the behaviour, then each transition's event in order. The first to fire switches the state at
    /// once; the events after it are still updated, but are unhooked by then.
    void Update();
    void Stop();

    void OnTransitionTrigger(Transition& transition);

private:
    /// The list as it is now: a handler may replace it while it is being walked.
    std::vector<std::shared_ptr<Transition>> Walk() const { return transitions; }

    Engine::CallbackList<State&> stateStarted;
    Engine::CallbackList<State&> stateEnded;
    std::shared_ptr<StateMachine::Behaviour> behaviour;
    /// Set only while started.
    Engine::Ref<IEventCallback> eventCallback;
    std::vector<std::shared_ptr<Transition>> transitions;
};

/// A trigger event paired with the state that it leads to. Several transitions may share an event or a
/// target, and targets may lead back, so the graph of states may have cycles.
///
/// A transition does not keep its target alive, or a cycle would never be released: whoever builds the graph
/// keeps its states, as the state assets do.
class StateMachine::State::Transition : public Engine::Record {
public:
    Transition(std::shared_ptr<Event> triggerEvent, std::shared_ptr<State> targetState);

    /// Raised with this transition whenever its event fires while linked.
    Engine::CallbackList<Transition&>& EventTriggered() { return eventTriggered; }
    const std::shared_ptr<Event>& TriggerEvent() const { return triggerEvent; }
    /// None once nobody keeps the state.
    std::shared_ptr<State> TargetState() const { return targetState.lock(); }

    /// Links the event to this transition, and unlinks it.
    void Sub();
    void UnSub();
    void OnTriggered();

private:
    Engine::CallbackList<Transition&> eventTriggered;
    std::shared_ptr<Event> triggerEvent;
    std::weak_ptr<State> targetState;
};

}  // namespace VantorGames::StateMachine
