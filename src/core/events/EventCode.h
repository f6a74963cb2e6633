#pragma once

#include <string>

#include "engine/base/Enum.h"

namespace Engine {
template <class T>
class Type;
}

namespace Quenloft::Events {

/// An event code that content chooses, written "LevelEventCode.OnWinLevel" and looked up each time it is
/// used.
class EventCode {
public:
    static void Describe(Engine::Type<EventCode>& type);

    EventCode() = default;
    EventCode(std::string codeName, std::string typeName);
    explicit EventCode(Engine::EnumValue code);

    /// None when it is not set. Names that the registered enums lack throw std::invalid_argument.
    Engine::EnumValue GetEventCode() const;
    operator Engine::EnumValue() const { return GetEventCode(); }

private:
    std::string m_EventType;
    std::string m_EventCode;
};

}  // namespace Quenloft::Events
