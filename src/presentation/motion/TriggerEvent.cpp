/*
 * Passes trigger contacts on to code after an include and exclude check of the other collider's
 * tag. Enter and exit also keep the list of colliders inside, while stay leaves it alone.
 */
#include "presentation/motion/TriggerEvent.h"

#include <algorithm>

#include "engine/content/Type.h"
#include "presentation/motion/ContactTagFilter.h"

using namespace Engine;

void TriggerEvent::Describe(Type<TriggerEvent>& type) {
    type.Field("tagFilter", &TriggerEvent::tagFilter);
    type.Field("tagFilterExclude", &TriggerEvent::tagFilterExclude);
}

void TriggerEvent::OnTriggerEnter(Ref<Collider> other) {
    if (Passes(other)) {
        // Listed before the event is raised, so handlers already find the collider among the
        // entered objects.
        enteredObjects.push_back(other);
        OnTriggerEnteredEvent.Invoke(other);
    }
}

void TriggerEvent::OnTriggerStay(Ref<Collider> other) {
    if (Passes(other)) {
        OnTriggerStayEvent.Invoke(other);
    }
}

void TriggerEvent::OnTriggerExit(Ref<Collider> other) {
    // The filter is asked again on exit, with the tag and lists as they are then.
    if (Passes(other)) {
        // Erases one entry only: after two enters and one exit the collider is still listed once.
        if (const auto first = std::ranges::find(enteredObjects, other); first != enteredObjects.end()) {
            enteredObjects.erase(first);
        }
        OnTriggerExitedEvent.Invoke(other);
    }
}

bool TriggerEvent::Passes(const Ref<Collider>& other) const {
    return ContactTagFilter::PassesIncludeExclude(other->GetObject()->Tag(), tagFilter, tagFilterExclude);
}
