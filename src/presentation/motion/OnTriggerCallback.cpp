#include "presentation/motion/OnTriggerCallback.h"

#include "engine/content/Type.h"
#include "presentation/motion/ContactTagFilter.h"

using namespace Engine;

void OnTriggerCallback::Describe(Type<OnTriggerCallback>& type) {
    type.Field("isFilterByTag", &OnTriggerCallback::isFilterByTag);
    type.Field("tagFilter", &OnTriggerCallback::tagFilter);
    type.Field("onTriggerEnter", &OnTriggerCallback::onTriggerEnter);
    type.Field("onTriggerStay", &OnTriggerCallback::onTriggerStay);
    type.Field("onTriggerExit", &OnTriggerCallback::onTriggerExit);
}

void OnTriggerCallback::OnTriggerEnter(Ref<Collider> other) {
    Relay(other, OnEnter, onTriggerEnter);
}

void OnTriggerCallback::OnTriggerStay(Ref<Collider> other) {
    Relay(other, OnStay, onTriggerStay);
}

void OnTriggerCallback::OnTriggerExit(Ref<Collider> other) {
    Relay(other, OnExit, onTriggerExit);
}

void OnTriggerCallback::Relay(Ref<Collider> other, const Event& code, const EventList<>& bound) const {
    if (ContactTagFilter::PassesTagList(other->GetObject()->Tag(), isFilterByTag, tagFilter)) {
        code.Invoke(other);
        bound.Invoke();
    }
}
