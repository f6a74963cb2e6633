/*
 * Wraps a marker's text together with this component, so that a listener on several triggers can
 * tell which one spoke.
 */
#include "presentation/animations/AnimationEventTrigger.h"

#include "engine/content/Type.h"

using namespace Engine;

void AnimationEventTrigger::Describe(Type<AnimationEventTrigger>& type) {
    type.Operation("TriggerAnimationEvent", &AnimationEventTrigger::TriggerAnimationEvent);
}

void AnimationEventTrigger::TriggerAnimationEvent(std::string stringParam) {
    onAnimationEventTriggered.Invoke({this, std::move(stringParam)});
}
