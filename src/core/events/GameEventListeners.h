#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/events/EventCode.h"
#include "core/helpers/OnePerObject.h"
#include "engine/object/EventList.h"

namespace Quenloft::Events {

/// Runs calls bound in content whenever their event code is raised, from its waking until it is destroyed.
class GameEventListeners : public OnePerObject<GameEventListeners> {
public:
    /// A code and what it sets off.
    struct EventTuple : Engine::Record {
        static void Describe(Engine::Type<EventTuple>& type);

        EventTuple() = default;
        explicit EventTuple(EventCode eventCode) : m_EventCode(std::move(eventCode)) {}

        void Raise() { m_EngineEvent.Invoke(); }

        EventCode m_EventCode;
        Engine::EventList<> m_EngineEvent;
    };

    static void Describe(Engine::Type<GameEventListeners>& type);

    /// Whether it hears a code with that member name, of whatever enum.
    bool ContainsEvent(std::string_view eventCode) const;

    std::vector<std::shared_ptr<EventTuple>> m_EventsList;

protected:
    void OnWake() override;
    void OnDestroy() override;
};

}  // namespace Quenloft::Events
