/*
 * Registers each tuple's Raise on the bus at waking and takes it out again at destruction. The
 * tuple, not the component, is the listener's target, so two tuples with the same code are
 * registered and removed separately.
 */
#include "core/events/GameEventListeners.h"

#include <algorithm>

#include "core/events/GameEventHandler.h"

using namespace Engine;

namespace Quenloft::Events {

void GameEventListeners::EventTuple::Describe(Type<EventTuple>& type) {
    type.Field("eventCode", &EventTuple::m_EventCode);
    type.Field("engineEvent", &EventTuple::m_EngineEvent);
}

void GameEventListeners::Describe(Type<GameEventListeners>& type) {
    type.Field("eventsList", &GameEventListeners::m_EventsList);
    type.Check(&GameEventListeners::CheckIsAlone);
}

bool GameEventListeners::ContainsEvent(std::string_view eventCode) const {
    return std::ranges::any_of(m_EventsList, [eventCode](Ref<EventTuple> tuple) {
        const EnumValue code = tuple->m_EventCode;
        // An unset code is passed over; names that the registered enums lack make the conversion
        // above throw.
        return code && code.Name() == eventCode;
    });
}

void GameEventListeners::OnWake() {
    for (const Ref<EventTuple> tuple : m_EventsList) {
        // Every tuple needs a code: AddActionEvent throws on none, and the tuples after it would
        // not be registered.
        GameEventHandler::AddActionEvent(tuple->m_EventCode, {tuple, &EventTuple::Raise});
    }
}

void GameEventListeners::OnDestroy() {
    for (const Ref<EventTuple> tuple : m_EventsList) {
        GameEventHandler::RemoveActionEvent(tuple->m_EventCode, {tuple, &EventTuple::Raise});
    }
}

}  // namespace Quenloft::Events
