#pragma once

#include <unordered_map>

#include "engine/base/Enum.h"
#include "engine/base/Static.h"
#include "engine/object/EventList.h"
#include "engine/object/Payload.h"

namespace Quenloft::Events {

using EngineParamEvent = Engine::EventList<const Engine::Payload&>;

/// The event bus, on which the parts of the game talk without knowing each other. A code is a member of any
/// event-code enum. Listeners run inside Invoke, in the order added, those without an argument first.
class GameEventHandler {
public:
    using Listener = Engine::Listener<>;
    using ParamListener = Engine::Listener<const Engine::Payload&>;

    /// A listener added twice runs twice. No code throws std::invalid_argument.
    static void AddActionEvent(Engine::EnumValue code, Listener listener);
    static void AddActionEvent(Engine::EnumValue code, ParamListener listener);

    /// Takes out every registration of the listener.
    static void RemoveActionEvent(Engine::EnumValue code, const Listener& listener);
    static void RemoveActionEvent(Engine::EnumValue code, const ParamListener& listener);
    /// Takes out all the code's listeners.
    static void RemoveActionEvent(Engine::EnumValue code);

    /// The first exception of a listener ends the raise. It is logged, and never reaches the raiser.
    static void Invoke(Engine::EnumValue code, const Engine::Payload& payload = {});

    /// Whether the code has ever had a listener, even if none is left.
    static bool IsEventExists(Engine::EnumValue code);
    static void ClearAllActionEvents();

    /// How many registrations the bus holds over all codes, those of destroyed owners that are not yet
    /// dropped included: a count that keeps growing shows a leak.
    static int ListenerCount();

private:
    template <class Event>
    using EventsByCode = Engine::Static<std::unordered_map<Engine::EnumValue, Event>>;

    static inline EventsByCode<Engine::EventList<>> s_ActionEventDictionary;
    static inline EventsByCode<EngineParamEvent> s_ParamActionEventDictionary;
};

}  // namespace Quenloft::Events
