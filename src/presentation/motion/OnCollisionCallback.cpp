#include "presentation/motion/OnCollisionCallback.h"

#include "engine/content/Type.h"
#include "presentation/motion/ContactTagFilter.h"

using namespace Engine;

void OnCollisionCallback::Describe(Type<OnCollisionCallback>& type) {
    type.Field("isFilterByTag", &OnCollisionCallback::isFilterByTag);
    type.Field("tagFilter", &OnCollisionCallback::tagFilter);
    type.Field("onCollisionEnter", &OnCollisionCallback::onCollisionEnter);
    type.Field("onCollisionStay", &OnCollisionCallback::onCollisionStay);
    type.Field("onCollisionExit", &OnCollisionCallback::onCollisionExit);
}

void OnCollisionCallback::OnCollisionEnter(const Collision& collision) {
    Relay(collision, OnEnter, onCollisionEnter);
}

void OnCollisionCallback::OnCollisionStay(const Collision& collision) {
    Relay(collision, OnStay, onCollisionStay);
}

void OnCollisionCallback::OnCollisionExit(const Collision& collision) {
    Relay(collision, OnExit, onCollisionExit);
}

void OnCollisionCallback::Relay(const Collision& collision, const Event& code,
                                const EventList<>& bound) const {
    if (ContactTagFilter::PassesTagList(collision.object->Tag(), isFilterByTag, tagFilter)) {
        code.Invoke(collision);
        bound.Invoke();
    }
}
