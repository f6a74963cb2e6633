#pragma once

#include <string>
#include <vector>

#include "engine/object/CallbackList.h"
#include "engine/physics/Contacts.h"
#include "engine/scene/Component.h"

/// Relays the solid contacts of the colliders on its object (or of its body) to code, after a filter on the
/// other object's tag, and keeps the contacts that are going on.
class ColliderEvent : public Engine::Component {
public:
    using Event = Engine::CallbackList<const Engine::Collision&>;

    static void Describe(Engine::Type<ColliderEvent>& type);

    /// The live list, in order of entry. An exit takes out the first record of the same pair.
    std::vector<Engine::Collision>& GetEnteredObjects() { return enteredObjects; }

    const std::vector<std::string>& TagFilter() const { return tagFilter; }
    void SetTagFilter(std::vector<std::string> value) { tagFilter = std::move(value); }
    const std::vector<std::string>& TagFilterExclude() const { return tagFilterExclude; }
    void SetTagFilterExclude(std::vector<std::string> value) { tagFilterExclude = std::move(value); }

    Event OnColliderEnteredEvent;
    Event OnColliderExitedEvent;
    Event OnColliderStayEvent;

protected:
    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnCollisionStay(const Engine::Collision& collision) override;
    void OnCollisionExit(const Engine::Collision& collision) override;

private:
    bool Passes(const Engine::Collision& collision) const;

    std::vector<Engine::Collision> enteredObjects;
    std::vector<std::string> tagFilter;
    std::vector<std::string> tagFilterExclude;
};
