#include "presentation/statemachine/behaviour/StateEvent.h"

#include "core/helpers/CommonCoroutine.h"
#include "engine/content/Type.h"

using namespace Engine;

namespace VantorGames::StateMachineBehaviour {
namespace {

bool Matches(const std::string& tagCompare, const Ref<Collider>& collider) {
    return tagCompare.empty() || collider->GetObject()->CompareTag(tagCompare);
}

}  // namespace

void StateEvent::Describe(Type<StateEvent>& type) {
    type.Operation("Trigger", &StateEvent::Trigger);
}

void EnterTrigger::Describe(Type<EnterTrigger>& type) {
    type.Base<StateEvent>();
    type.Field("trigger", &EnterTrigger::trigger);
    type.Field("tagCompare", &EnterTrigger::tagCompare);
}

void EnterTrigger::OnWake() {
    if (trigger) {
        trigger->OnTriggerEnteredEvent.Add({this, &EnterTrigger::TriggerEntered});
    }
}

void EnterTrigger::OnDestroy() {
    if (trigger) {
        trigger->OnTriggerEnteredEvent.Remove({this, &EnterTrigger::TriggerEntered});
    }
}

void EnterTrigger::TriggerEntered(Ref<Collider> collider) {
    if (Matches(tagCompare, collider)) {
        Trigger();
    }
}

void ExitTrigger::Describe(Type<ExitTrigger>& type) {
    type.Base<StateEvent>();
    type.Field("trigger", &ExitTrigger::trigger);
    type.Field("tagCompare", &ExitTrigger::tagCompare);
}

void ExitTrigger::OnWake() {
    if (trigger) {
        trigger->OnTriggerExitedEvent.Add({this, &ExitTrigger::TriggerExited});
    }
}

void ExitTrigger::OnDestroy() {
    if (trigger) {
        trigger->OnTriggerExitedEvent.Remove({this, &ExitTrigger::TriggerExited});
    }
}

void ExitTrigger::TriggerExited(Ref<Collider> collider) {
    if (Matches(tagCompare, collider)) {
        Trigger();
    }
}

void WaitTrigger::Describe(Type<WaitTrigger>& type) {
    type.Base<StateEvent>();
    type.Field("time", &WaitTrigger::time);
}

void WaitTrigger::EnableTrigger() {
    StopAllRoutines();
    StartRoutine(CommonCoroutine::Delay(time, false, [this] { Trigger(); }));
}

}  // namespace VantorGames::StateMachineBehaviour
