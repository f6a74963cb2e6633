/*
 * Turns fired events into requests to change state. Waking hooks each transition to its event, and
 * a firing carries the transition's new state through OnEventCallback to the listeners of
 * ChangeState. Entering and leaving the state only notify the behaviour and the events, and leave
 * those hooks in place.
 */
#include "presentation/statemachine/behaviour/State.h"

#include "engine/content/Type.h"

using namespace Engine;

namespace VantorGames::StateMachineBehaviour {

void State::EventTriggerTransition::Describe(Type<EventTriggerTransition>& type) {
    type.Field("event", &EventTriggerTransition::Event);
    type.Field("newState", &EventTriggerTransition::NewState);
}

// The hook holds this object's address, and UnSub must name the same pair of object and method to
// take it off, so the transition may not move in between.
void State::EventTriggerTransition::Subscribe(Listener<Ref<State>> value) {
    callback = std::move(value);
    if (Event) {
        Event->Triggered.Add({this, &EventTriggerTransition::OnTriggered});
    }
}

void State::EventTriggerTransition::OnTriggered() {
    callback(NewState);
}

void State::EventTriggerTransition::UnSub() {
    if (Event) {
        Event->Triggered.Remove({this, &EventTriggerTransition::OnTriggered});
    }
}

void State::Describe(Type<State>& type) {
    type.Field("behaviour", &State::behaviour);
    type.Field("triggerTransitions", &State::triggerTransitions);
    type.Operation("EnterState", &State::EnterState);
    type.Operation("LeaveState", &State::LeaveState);
}

void State::OnWake() {
    // By reference, as a copy would hook an object that is gone after the loop step.
    for (EventTriggerTransition& transition : triggerTransitions) {
        transition.Subscribe({this, &State::OnEventCallback});
    }
}

void State::OnDestroy() {
    for (EventTriggerTransition& transition : triggerTransitions) {
        transition.UnSub();
    }
}

void State::EnterState() {
    // The behaviour is enabled first, so that it is ready if an event fires while it is being
    // enabled.
    if (behaviour) {
        behaviour->OnBehaviourEnable();
    }
    for (const EventTriggerTransition& transition : triggerTransitions) {
        if (transition.Event) {
            transition.Event->EnableTrigger();
        }
    }
}

void State::LeaveState() {
    if (behaviour) {
        behaviour->OnBehaviourDisable();
    }
    for (const EventTriggerTransition& transition : triggerTransitions) {
        if (transition.Event) {
            transition.Event->DisableTrigger();
        }
    }
}

void State::OnEventCallback(Ref<State> newState) {
    // A missing new state is passed on as null, which the controller ignores.
    ChangeState.Invoke(newState);
}

}  // namespace VantorGames::StateMachineBehaviour
