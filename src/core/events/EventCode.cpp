/*
 * Stores an event code as two names and resolves them against the registered enums at each use.
 */
#include "core/events/EventCode.h"

#include "core/data/EnumShorthand.h"
#include "engine/content/Type.h"

using namespace Engine;

namespace Quenloft::Events {

void EventCode::Describe(Type<EventCode>& type) {
    type.Field("eventType", &EventCode::m_EventType);
    type.Field("eventCode", &EventCode::m_EventCode);
    type.Shorthand([](const DataNode& node) { return ExpandEnumShorthand(node, "eventType", "eventCode"); });
}

// The member name comes first, although the written form puts the type first.
EventCode::EventCode(std::string codeName, std::string typeName)
    : m_EventType(std::move(typeName)), m_EventCode(std::move(codeName)) {}

EventCode::EventCode(EnumValue code)
    : m_EventType(code ? code.Info()->fullName : ""), m_EventCode(code.Name()) {}

EnumValue EventCode::GetEventCode() const {
    // Either name alone counts as not set, so the lookup that can throw is skipped.
    if (m_EventType.empty() || m_EventCode.empty()) {
        return {};
    }
    return Types().GetEnumMember(m_EventType, m_EventCode);
}

}  // namespace Quenloft::Events
