/*
 * Hands each of the three trigger callbacks to the inherited Relay with its phase, the tag of the
 * other collider's object and the collider itself, so filtering and calling out happen in the
 * base.
 */
#include "presentation/motion/OnTriggerCallback.h"

#include "engine/content/Type.h"
#include "engine/scene/SceneObject.h"

using namespace Engine;

void OnTriggerCallback::Describe(Type<OnTriggerCallback>& type) {
    type.Field("isFilterByTag", &OnTriggerCallback::isFilterByTag);
    type.Field("tagFilter", &OnTriggerCallback::tagFilter);
    // Content sees onTriggerEnter, while the value lives in the inherited boundEnter; stay and
    // exit are paired the same way.
    type.Field("onTriggerEnter", &OnTriggerCallback::boundEnter);
    type.Field("onTriggerStay", &OnTriggerCallback::boundStay);
    type.Field("onTriggerExit", &OnTriggerCallback::boundExit);
}

void OnTriggerCallback::OnTriggerEnter(Ref<Collider> other) {
    Relay(ContactPhase::Enter, other->GetObject()->Tag(), other);
}

void OnTriggerCallback::OnTriggerStay(Ref<Collider> other) {
    Relay(ContactPhase::Stay, other->GetObject()->Tag(), other);
}

// The tag comes through the collider's object, so both must still be reachable when the contact
// ends.
void OnTriggerCallback::OnTriggerExit(Ref<Collider> other) {
    Relay(ContactPhase::Exit, other->GetObject()->Tag(), other);
}
