/*
 * Runs the life of one state and passes a fired event up to its controller. The event raises
 * Triggered, the transition answers by raising EventTriggered, and OnTransitionTrigger then asks
 * the callback to switch, all within the same call. Start hooks up both levels and Stop unhooks
 * them, so each start needs its stop before the next one.
 */
#include "presentation/statemachine/StateMachineState.h"

#include <stdexcept>

#include "presentation/statemachine/StateMachineBehaviour.h"
#include "presentation/statemachine/StateMachineEvent.h"

namespace VantorGames::StateMachine {

StateMachine::State::State(std::shared_ptr<StateMachine::Behaviour> behaviour)
    : behaviour(std::move(behaviour)) {}

void StateMachine::State::Start(Engine::Ref<IEventCallback> callback) {
    for (const auto& transition : Walk()) {
        transition->EventTriggered().Add({this, &State::OnTransitionTrigger});
    }
    if (behaviour) {
        behaviour->Enable();
    }
    for (const auto& transition : Walk()) {
        transition->TriggerEvent()->Enable();
    }
    for (const auto& transition : Walk()) {
        transition->Sub();
    }
    // Set before StateStarted is raised, so a handler that fires an event there can already switch
    // the state.
    eventCallback = callback;
    stateStarted.Invoke(*this);
}

void StateMachine::State::Update() {
    if (behaviour) {
        behaviour->Update();
    }
    for (const auto& transition : Walk()) {
        transition->TriggerEvent()->Update();
    }
}

void StateMachine::State::Stop() {
    if (behaviour) {
        behaviour->Disable();
    }
    for (const auto& transition : Walk()) {
        transition->TriggerEvent()->Disable();
    }
    for (const auto& transition : Walk()) {
        transition->UnSub();
    }
    for (const auto& transition : Walk()) {
        transition->EventTriggered().Remove({this, &State::OnTransitionTrigger});
    }
    // Cleared before StateEnded is raised, so its handlers find this state fully unhooked.
    eventCallback = nullptr;
    stateEnded.Invoke(*this);
}

void StateMachine::State::OnTransitionTrigger(Transition& transition) {
    // Copied to a local, because the switch runs Stop on this state, which clears eventCallback
    // while the call is still going on.
    if (const Engine::Ref<IEventCallback> callback = eventCallback) {
        callback->StateChanged(transition.TargetState());
    }
}

StateMachine::State::Transition::Transition(std::shared_ptr<Event> triggerEvent,
                                            std::shared_ptr<State> targetState)
    : triggerEvent(std::move(triggerEvent)), targetState(targetState) {
    // Tests the member through this: the parameter of the same name has been moved from and is
    // empty by now.
    if (!this->triggerEvent) {
        throw std::invalid_argument("A transition needs an event");
    }
}

void StateMachine::State::Transition::Sub() {
    triggerEvent->Triggered().Add({this, &Transition::OnTriggered});
}

void StateMachine::State::Transition::UnSub() {
    triggerEvent->Triggered().Remove({this, &Transition::OnTriggered});
}

void StateMachine::State::Transition::OnTriggered() {
    eventTriggered.Invoke(*this);
}

}  // namespace VantorGames::StateMachine
