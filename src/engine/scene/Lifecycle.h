#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/physics/Contacts.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Makes the calls of every component's life, in their order. For the engine's own use.
///
/// Any of these calls may destroy or move anything. Plain pointers are nevertheless safe for the length of
/// one operation, because nothing is released before ReleaseDestroyed.
class Lifecycle {
public:
    /// Brings a new, fully built tree to life under its parent.
    static void Introduce(SceneObject& object);
    /// Works out anew what is active from `object` down, and tells the components that it concerns.
    static void RefreshActivation(SceneObject& object);
    /// Wakes, enables or disables the component, as its switches now ask.
    static void Sync(Component& component);

    static void Destroy(SceneObject& object);
    static void Destroy(Component& component);
    static void DestroyAtEndOfFrame(Ref<Object> objectOrComponent);
    /// Keeps a destroyed object's memory until the frame ends.
    static void Bury(std::unique_ptr<Object> remains);

    static void TellParentChanged(SceneObject& object);
    static void TellChildrenChanged(SceneObject& object);
    static void TellRectChanged(SceneObject& object);
    /// To the enabled components of the object.
    static void TellCollision(SceneObject& object, ContactPhase phase, const Collision& collision);
    static void TellTrigger(SceneObject& object, ContactPhase phase, Ref<Collider> other);

    static void TellApplicationFocus(bool hasFocus);
    static void TellApplicationPause(bool isPaused);
    static void TellApplicationQuit();

    // The steps of a frame.
    static void RunPhysicsStep();
    static void RunPendingStarts();
    static void RunFrame();
    static void RunLateFrame();
    static void RunDeferredDestruction();
    static void ReleaseDestroyed();

private:
    static bool RunsBefore(const Component* a, const Component* b);
    static void CollectActivationChanges(SceneObject& object, std::vector<Component*>& changed);
    static void Schedule(Component& component);
    static void RunBeat(Component::Beat beat, void (Component::*callback)());
    static void TellOwnComponents(SceneObject& object, const std::function<void(Component&)>& tell);
    static void TellEveryone(const std::function<void(Component&)>& tell);
    static void End(Component& component);
    static bool EndComponents(SceneObject& object);
    static void MarkDying(SceneObject& object);
    static void MarkDestroyed(SceneObject& object);
};

}  // namespace Engine
