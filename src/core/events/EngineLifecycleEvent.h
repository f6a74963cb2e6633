#pragma once

#include "core/helpers/OnePerObject.h"
#include "engine/object/CallbackList.h"
#include "engine/object/EventList.h"

namespace Quenloft::Events {

/// Tells code and the calls bound in content of each step in its own life. The bound calls run after the
/// listeners added before it woke, and before those added later.
class EngineLifecycleEvent : public OnePerObject<EngineLifecycleEvent> {
public:
    using Callbacks = Engine::CallbackList<Engine::Ref<Engine::SceneObject>>;

    static void Describe(Engine::Type<EngineLifecycleEvent>& type);

    Callbacks onAwake;
    Callbacks onEnable;
    Callbacks onStart;
    Callbacks onDisable;
    Callbacks onDestroy;

protected:
    void OnWake() override;
    void OnEnable() override { onEnable.Invoke(GetObject()); }
    void OnStart() override { onStart.Invoke(GetObject()); }
    void OnDisable() override { onDisable.Invoke(GetObject()); }
    void OnDestroy() override { onDestroy.Invoke(GetObject()); }

private:
    void Forward(Callbacks& callbacks, const Engine::EventList<>& event);

    Engine::EventList<> onAwakeEvent;
    Engine::EventList<> onEnableEvent;
    Engine::EventList<> onStartEvent;
    Engine::EventList<> onDisableEvent;
    Engine::EventList<> onDestroyEvent;
};

}  // namespace Quenloft::Events
