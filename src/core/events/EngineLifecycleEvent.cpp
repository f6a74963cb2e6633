/*
 * Joins the calls bound in content to the code-side callback lists, so that one Invoke per step
 * reaches both.
 */
#include "core/events/EngineLifecycleEvent.h"

using namespace Engine;

namespace Quenloft::Events {

void EngineLifecycleEvent::Describe(Type<EngineLifecycleEvent>& type) {
    type.Field("onAwakeEvent", &EngineLifecycleEvent::onAwakeEvent);
    type.Field("onEnableEvent", &EngineLifecycleEvent::onEnableEvent);
    type.Field("onStartEvent", &EngineLifecycleEvent::onStartEvent);
    type.Field("onDisableEvent", &EngineLifecycleEvent::onDisableEvent);
    type.Field("onDestroyEvent", &EngineLifecycleEvent::onDestroyEvent);
    type.Check(&EngineLifecycleEvent::CheckIsAlone);
}

void EngineLifecycleEvent::OnWake() {
    Forward(onAwake, onAwakeEvent);
    Forward(onEnable, onEnableEvent);
    Forward(onStart, onStartEvent);
    Forward(onDisable, onDisableEvent);
    Forward(onDestroy, onDestroyEvent);
    // Must follow the Forward calls, or the calls bound to onAwakeEvent would miss this raise.
    onAwake.Invoke(GetObject());
}

// The lambda keeps a reference to the event, so pass a member of this component and not a
// temporary, which would be gone by the time of the raise.
void EngineLifecycleEvent::Forward(Callbacks& callbacks, const EventList<>& event) {
    callbacks.Add({this, [&event](Ref<SceneObject>) { event.Invoke(); }});
}

}  // namespace Quenloft::Events
