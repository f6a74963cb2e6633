#pragma once

#include <string>
#include <vector>

#include "engine/object/CallbackList.h"
#include "engine/physics/Collider.h"

/// Relays the trigger contacts of the colliders on its object to code, after a filter on the other
/// collider's tag, and keeps the colliders that are inside.
class TriggerEvent : public Engine::Component {
public:
    using Event = Engine::CallbackList<Engine::Ref<Engine::Collider>>;

    static void Describe(Engine::Type<TriggerEvent>& type);

    /// The live list, in order of entry: a collider that enters twice is there twice.
    std::vector<Engine::Ref<Engine::Collider>>& GetEnteredObjects() { return enteredObjects; }

    const std::vector<std::string>& TagFilter() const { return tagFilter; }
    void SetTagFilter(std::vector<std::string> value) { tagFilter = std::move(value); }
    const std::vector<std::string>& TagFilterExclude() const { return tagFilterExclude; }
    void SetTagFilterExclude(std::vector<std::string> value) { tagFilterExclude = std::move(value); }

    Event OnTriggerEnteredEvent;
    Event OnTriggerExitedEvent;
    Event OnTriggerStayEvent;

protected:
    void OnTriggerEnter(Engine::Ref<Engine::Collider> other) override;
    void OnTriggerStay(Engine::Ref<Engine::Collider> other) override;
    void OnTriggerExit(Engine::Ref<Engine::Collider> other) override;

private:
    bool Passes(const Engine::Ref<Engine::Collider>& other) const;

    std::vector<Engine::Ref<Engine::Collider>> enteredObjects;
    std::vector<std::string> tagFilter;
    std::vector<std::string> tagFilterExclude;
};
