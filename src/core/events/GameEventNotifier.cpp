/*
 * Raises the chosen code with the parameter objects packed into a payload, at once or after a
 * delay.
 */
#include "core/events/GameEventNotifier.h"

#include "core/events/GameEventHandler.h"
#include "core/helpers/CommonCoroutine.h"
#include "engine/content/Type.h"

using namespace Engine;

namespace Quenloft::Events {

void GameEventNotifier::Describe(Type<GameEventNotifier>& type) {
    type.Field("eventCode", &GameEventNotifier::m_EventCode);
    type.Field("parameterObjects", &GameEventNotifier::m_ParameterObjects);
    // RaiseEvent is overloaded, so the cast picks the version without an argument.
    type.Operation("RaiseEvent", static_cast<void (GameEventNotifier::*)()>(&GameEventNotifier::RaiseEvent));
    type.Operation<void, float>("RaiseEvent", &GameEventNotifier::RaiseEvent);
}

void GameEventNotifier::RaiseEvent() {
    if (!m_EventCode.GetEventCode()) {
        return;
    }

    Payload parameters;
    for (const Ref<Object> parameter : m_ParameterObjects) {
        parameters.Add(parameter);
    }

    onEventRaised.Invoke(this);
    // With parameter objects A and B the payload is [none, [A, B]], so listeners find the objects
    // under the second entry.
    GameEventHandler::Invoke(m_EventCode, {nullptr, parameters});
}

void GameEventNotifier::RaiseEvent(float delayTime) {
    // The code and the objects are read when the delay ends, not when it starts.
    StartRoutine(VantorGames::CommonCoroutine::Delay(delayTime, false, [this] { RaiseEvent(); }));
}

}  // namespace Quenloft::Events
