#pragma once

#include <string>
#include <vector>

#include "engine/object/CallbackList.h"
#include "engine/object/EventList.h"
#include "engine/physics/Contacts.h"
#include "engine/scene/Component.h"

/// Turns the solid contacts of the colliders on its object (or of its body) into code events and into calls
/// bound in content, for the other objects whose tag is listed.
class OnCollisionCallback : public Engine::Component {
public:
    using Event = Engine::CallbackList<const Engine::Collision&>;

    static void Describe(Engine::Type<OnCollisionCallback>& type);

    bool IsFilterByTag() const { return isFilterByTag; }
    void SetFilterByTag(bool value) { isFilterByTag = value; }
    const std::vector<std::string>& TagFilter() const { return tagFilter; }
    void SetTagFilter(std::vector<std::string> value) { tagFilter = std::move(value); }

    // Code hears a contact before the calls bound in content run.
    Event OnEnter;
    Event OnStay;
    Event OnExit;

protected:
    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnCollisionStay(const Engine::Collision& collision) override;
    void OnCollisionExit(const Engine::Collision& collision) override;

private:
    void Relay(const Engine::Collision& collision, const Event& code, const Engine::EventList<>& bound) const;

    bool isFilterByTag = true;
    std::vector<std::string> tagFilter{"Untagged"};
    Engine::EventList<> onCollisionEnter;
    Engine::EventList<> onCollisionStay;
    Engine::EventList<> onCollisionExit;
};
