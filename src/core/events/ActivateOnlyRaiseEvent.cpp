/*
 * Hides the object at start and shows it again when eventCode is raised on the bus, at once or
 * after delayTime. OnStart registers Trigger before hiding the object, and Trigger leads to
 * Activate either directly or through a routine on a helper object. That helper exists only in
 * Delay mode and sits under the same parent, because a hidden object cannot run the delay.
 */
#include "core/events/ActivateOnlyRaiseEvent.h"

#include "core/events/GameEventHandler.h"
#include "core/helpers/CommonCoroutine.h"

using namespace Engine;

namespace Quenloft::Events {

void ActivateOnlyRaiseEvent::Describe(Type<ActivateOnlyRaiseEvent>& type) {
    // The object's other components start before it is hidden.
    constexpr int afterOrdinaryComponents = 50;
    type.ExecutionOrder(afterOrdinaryComponents);

    type.Field("onActiveEvent", &ActivateOnlyRaiseEvent::onActiveEvent);
    type.Field("activateBehaviour", &ActivateOnlyRaiseEvent::activateBehaviour);
    type.Field("delayTime", &ActivateOnlyRaiseEvent::delayTime);
    type.Field("eventCode", &ActivateOnlyRaiseEvent::eventCode);
    type.Check(&ActivateOnlyRaiseEvent::CheckIsAlone);
}

void ActivateOnlyRaiseEvent::OnStart() {
    GameEventHandler::AddActionEvent(eventCode, {this, &ActivateOnlyRaiseEvent::Trigger});

    if (activateBehaviour == ActivateBehaviour::Delay) {
        const Ref<SceneObject> runner = SceneObject::Create("CoroutineRunnerTemp");
        runner->SetParent(GetObject()->Parent());
        coroutineRunner = runner->AddComponent<CoroutineRunnerTemporary>();
    }
    GetObject()->SetActive(false);
}

void ActivateOnlyRaiseEvent::OnDestroy() {
    Destroy(coroutineRunner);
}

void ActivateOnlyRaiseEvent::Trigger() {
    if (activateBehaviour == ActivateBehaviour::Immediately) {
        Activate();
        return;
    }

    // The runner outlasts this component until the end of the frame.
    const Listener<> activate{this, &ActivateOnlyRaiseEvent::Activate};
    // Each raise starts another delay, so two raises run onActiveEvent twice.
    coroutineRunner->StartRoutine(VantorGames::CommonCoroutine::Delay(delayTime, false, activate));
}

void ActivateOnlyRaiseEvent::Activate() {
    // The object is switched on first, so that the bound calls do not meet it hidden.
    GetObject()->SetActive(true);
    onActiveEvent.Invoke();
}

}  // namespace Quenloft::Events
