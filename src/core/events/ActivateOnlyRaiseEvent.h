#pragma once

#include "core/events/EventCode.h"
#include "core/helpers/OnePerObject.h"
#include "engine/object/EventList.h"

namespace Quenloft::Events {

enum class ActivateBehaviour { Immediately, Delay };

/// Hides its object when it starts, and shows it whenever an event code is raised. For new content, prefer
/// GameEventListeners with a call of SetActive.
class ActivateOnlyRaiseEvent : public OnePerObject<ActivateOnlyRaiseEvent> {
public:
    /// Sits on a sibling object and runs the delay, which the hidden object cannot.
    class CoroutineRunnerTemporary : public Engine::Component {};

    static void Describe(Engine::Type<ActivateOnlyRaiseEvent>& type);

    /// Whether the delay time applies.
    bool DrawDelayTime() const { return activateBehaviour == ActivateBehaviour::Delay; }

    Engine::EventList<> onActiveEvent;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void Trigger();
    void Activate();

    ActivateBehaviour activateBehaviour = ActivateBehaviour::Immediately;
    float delayTime = 1;  ///< Seconds of game time.
    EventCode eventCode;
    Engine::Ref<CoroutineRunnerTemporary> coroutineRunner;
};

}  // namespace Quenloft::Events
