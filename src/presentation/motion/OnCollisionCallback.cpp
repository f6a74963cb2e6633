/*
 * Hands each of the three solid-contact callbacks to the inherited Relay with its phase, the other
 * object's tag and the collision, so filtering and calling out happen in the base.
 */
#include "presentation/motion/OnCollisionCallback.h"

#include "engine/content/Type.h"
#include "engine/scene/SceneObject.h"

using namespace Engine;

void OnCollisionCallback::Describe(Type<OnCollisionCallback>& type) {
    type.Field("isFilterByTag", &OnCollisionCallback::isFilterByTag);
    type.Field("tagFilter", &OnCollisionCallback::tagFilter);
    // The content name differs from the member: onCollisionEnter is stored in the inherited
    // boundEnter, and stay and exit follow the same pattern.
    type.Field("onCollisionEnter", &OnCollisionCallback::boundEnter);
    type.Field("onCollisionStay", &OnCollisionCallback::boundStay);
    type.Field("onCollisionExit", &OnCollisionCallback::boundExit);
}

void OnCollisionCallback::OnCollisionEnter(const Collision& collision) {
    Relay(ContactPhase::Enter, collision.object->Tag(), collision);
}

void OnCollisionCallback::OnCollisionStay(const Collision& collision) {
    Relay(ContactPhase::Stay, collision.object->Tag(), collision);
}

// The tag is read before Relay is entered, so collision.object has to be valid on exit as well.
void OnCollisionCallback::OnCollisionExit(const Collision& collision) {
    Relay(ContactPhase::Exit, collision.object->Tag(), collision);
}
