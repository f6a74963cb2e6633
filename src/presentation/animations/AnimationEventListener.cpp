/*
 * Connects the text of an animation event to calls authored in content. On waking it subscribes to
 * the trigger on its own object, and on destruction it unsubscribes with the same object and
 * method pair.
 */
#include "presentation/animations/AnimationEventListener.h"

#include "engine/content/Type.h"

using namespace Engine;

void AnimationEventListener::EventTuple::Describe(Type<EventTuple>& type) {
    type.Field("eventString", &EventTuple::eventString);
    type.Field("action", &EventTuple::action);
}

void AnimationEventListener::Describe(Type<AnimationEventListener>& type) {
    type.Field("eventList", &AnimationEventListener::eventList);
}

void AnimationEventListener::OnWake() {
    // Without a trigger the reference stays empty, and both subscribing and unsubscribing are
    // skipped.
    trigger = GetComponent<AnimationEventTrigger>();
    if (trigger) {
        trigger->OnAnimationEventTriggered().Add(
            {this, &AnimationEventListener::HandleAnimationEventTriggered});
    }
}

void AnimationEventListener::OnDestroy() {
    if (trigger) {
        trigger->OnAnimationEventTriggered().Remove(
            {this, &AnimationEventListener::HandleAnimationEventTriggered});
    }
}

void AnimationEventListener::HandleAnimationEventTriggered(
    const AnimationEventTrigger::TriggeredEventData& data) {
    // The loop does not stop at a match: with entries "step", "land", "step", the text "step" runs
    // the first and third.
    for (const EventTuple& entry : eventList) {
        if (entry.eventString == data.stringParam) {
            entry.action.Invoke();
        }
    }
}
