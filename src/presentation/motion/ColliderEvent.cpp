/*
 * Contacts reported by the physics callbacks pass one tag filter, then reach code listeners, while
 * a list tracks those that have entered and not yet left.
 */
#include "presentation/motion/ColliderEvent.h"

#include <algorithm>

#include "engine/content/Type.h"
#include "presentation/motion/ContactTagFilter.h"

using namespace Engine;

void ColliderEvent::Describe(Type<ColliderEvent>& type) {
    type.Field("tagFilter", &ColliderEvent::tagFilter);
    type.Field("tagFilterExclude", &ColliderEvent::tagFilterExclude);
}

void ColliderEvent::OnCollisionEnter(const Collision& collision) {
    if (Passes(collision)) {
        // Recorded before the event, so a listener already finds the contact in the list.
        enteredObjects.push_back(collision);
        OnColliderEnteredEvent.Invoke(collision);
    }
}

void ColliderEvent::OnCollisionStay(const Collision& collision) {
    if (Passes(collision)) {
        OnColliderStayEvent.Invoke(collision);
    }
}

void ColliderEvent::OnCollisionExit(const Collision& collision) {
    if (Passes(collision)) {
        // A contact with no record, such as one that began while filtered out, still raises the
        // exit event.
        if (const auto first = std::ranges::find(enteredObjects, collision); first != enteredObjects.end()) {
            enteredObjects.erase(first);
        }
        OnColliderExitedEvent.Invoke(collision);
    }
}

bool ColliderEvent::Passes(const Collision& collision) const {
    return ContactTagFilter::PassesIncludeExclude(collision.object->Tag(), tagFilter, tagFilterExclude);
}
