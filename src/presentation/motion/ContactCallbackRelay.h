#pragma once

#include <string>
#include <vector>

#include "engine/object/CallbackList.h"
#include "engine/object/EventList.h"
#include "engine/physics/Contacts.h"
#include "engine/scene/Component.h"
#include "presentation/motion/ContactTagFilter.h"

/// What the two callback relays share: the tag list, and for each phase of a contact a code event and the
/// calls bound in content. `Contact` is what a phase reports: a collision record or the other collider.
template <class Contact>
class ContactCallbackRelay : public Engine::Component {
public:
    using Event = Engine::CallbackList<Contact>;

    bool IsFilterByTag() const { return isFilterByTag; }
    void SetFilterByTag(bool value) { isFilterByTag = value; }
    const std::vector<std::string>& TagFilter() const { return tagFilter; }
    void SetTagFilter(std::vector<std::string> value) { tagFilter = std::move(value); }

    // Code hears a contact before the calls bound in content run.
    Event OnEnter;
    Event OnStay;
    Event OnExit;

protected:
    /// One phase of a contact with an object of that tag.
    void Relay(Engine::ContactPhase phase, const std::string& otherTag, Contact contact) const {
        if (!ContactTagFilter::PassesTagList(otherTag, isFilterByTag, tagFilter)) {
            return;
        }
        const Event* const code[] = {&OnEnter, &OnStay, &OnExit};
        const Engine::EventList<>* const bound[] = {&boundEnter, &boundStay, &boundExit};
        code[static_cast<int>(phase)]->Invoke(contact);
        bound[static_cast<int>(phase)]->Invoke();
    }

    bool isFilterByTag = true;
    std::vector<std::string> tagFilter{"Untagged"};
    Engine::EventList<> boundEnter;
    Engine::EventList<> boundStay;
    Engine::EventList<> boundExit;
};
