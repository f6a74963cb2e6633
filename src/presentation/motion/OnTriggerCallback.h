#pragma once

#include <string>
#include <vector>

#include "engine/object/CallbackList.h"
#include "engine/object/EventList.h"
#include "engine/physics/Collider.h"

/// Turns the trigger contacts of the colliders on its object into code events and into calls bound in
/// content, for the other colliders whose tag is listed.
class OnTriggerCallback : public Engine::Component {
public:
    using Event = Engine::CallbackList<Engine::Ref<Engine::Collider>>;

    static void Describe(Engine::Type<OnTriggerCallback>& type);

    bool IsFilterByTag() const { return isFilterByTag; }
    void SetFilterByTag(bool value) { isFilterByTag = value; }
    const std::vector<std::string>& TagFilter() const { return tagFilter; }
    void SetTagFilter(std::vector<std::string> value) { tagFilter = std::move(value); }

    // Code hears a contact before the calls bound in content run.
    Event OnEnter;
    Event OnStay;
    Event OnExit;

protected:
    void OnTriggerEnter(Engine::Ref<Engine::Collider> other) override;
    void OnTriggerStay(Engine::Ref<Engine::Collider> other) override;
    void OnTriggerExit(Engine::Ref<Engine::Collider> other) override;

private:
    void Relay(Engine::Ref<Engine::Collider> other, const Event& code,
               const Engine::EventList<>& bound) const;

    bool isFilterByTag = true;
    std::vector<std::string> tagFilter{"Untagged"};
    Engine::EventList<> onTriggerEnter;
    Engine::EventList<> onTriggerStay;
    Engine::EventList<> onTriggerExit;
};
