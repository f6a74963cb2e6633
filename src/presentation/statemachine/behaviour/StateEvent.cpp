/*
 * Turns physics reports and elapsed time into calls of Trigger, which reaches the transitions
 * hooked on Triggered. Volume events listen to their relay from wake to destruction and filter by
 * tag, while the wait begins anew each time its state is entered.
 */
#include "presentation/statemachine/behaviour/StateEvent.h"

#include "core/helpers/CommonCoroutine.h"
#include "engine/content/Type.h"

using namespace Engine;

namespace VantorGames::StateMachineBehaviour {
namespace {

bool Matches(const std::string& tagCompare, const Ref<Collider>& collider) {
    // An empty tag accepts a collider without looking at it; with a tag set, there must be a
    // collider to ask.
    return tagCompare.empty() || collider->GetObject()->CompareTag(tagCompare);
}

}  // namespace

void StateEvent::Describe(Type<StateEvent>& type) {
    type.Operation("Trigger", &StateEvent::Trigger);
}

void TriggerVolumeEvent::Describe(Type<TriggerVolumeEvent>& type) {
    type.Base<StateEvent>();
    type.Field("trigger", &TriggerVolumeEvent::trigger);
    type.Field("tagCompare", &TriggerVolumeEvent::tagCompare);
}

void TriggerVolumeEvent::OnWake() {
    if (trigger) {
        // Report must name the same list here and in OnDestroy, or the hook would not be found
        // again.
        Report(*trigger).Add({this, &TriggerVolumeEvent::Heard});
    }
}

void TriggerVolumeEvent::OnDestroy() {
    if (trigger) {
        Report(*trigger).Remove({this, &TriggerVolumeEvent::Heard});
    }
}

void TriggerVolumeEvent::Heard(Ref<Collider> collider) {
    if (Matches(tagCompare, collider)) {
        Trigger();
    }
}

void WaitTrigger::Describe(Type<WaitTrigger>& type) {
    type.Base<StateEvent>();
    type.Field("time", &WaitTrigger::time);
}

void WaitTrigger::EnableTrigger() {
    // Without this, entering again 0.4 s into a wait of 1 s would fire twice, at 1 s and at 1.4 s.
    StopAllRoutines();
    StartRoutine(CommonCoroutine::Delay(time, false, [this] { Trigger(); }));
}

}  // namespace VantorGames::StateMachineBehaviour
