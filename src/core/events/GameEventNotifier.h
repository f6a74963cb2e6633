#pragma once

#include <vector>

#include "core/events/EventCode.h"
#include "engine/object/CallbackList.h"
#include "engine/scene/Component.h"

namespace Quenloft::Events {

/// Raises an event code for a button or an animation, with the payload [none, a Payload of its parameter
/// objects].
class GameEventNotifier : public Engine::Component {
public:
    static void Describe(Engine::Type<GameEventNotifier>& type);

    /// Does nothing while it has no code.
    void RaiseEvent();
    /// The same after that many seconds of game time, if its object stays active.
    void RaiseEvent(float delayTime);

    /// Runs just before the raise on the bus.
    Engine::CallbackList<Engine::Ref<GameEventNotifier>> onEventRaised;

private:
    EventCode m_EventCode;
    std::vector<Engine::Ref<Engine::Object>> m_ParameterObjects;
};

}  // namespace Quenloft::Events
