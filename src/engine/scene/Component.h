#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/routines/Routine.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

class Collider;
struct Collision;

/// A piece of behaviour on a scene object. The engine calls it at the moments below, by execution order and
/// then in the order of creation, and logs whatever it throws.
class Component : public Object {
public:
    /// The execution order of the engine's own components, which are ready before any of the game's wakes.
    static constexpr int engineOrder = -1000;

    static void Describe(Type<Component>& type);

    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Ref<SceneObject> GetObject() const { return object; }
    Ref<Transform> GetTransform() const { return object->GetTransform(); }
    Ref<RectTransform> GetRectTransform() const { return object->GetRectTransform(); }
    /// Its object's name.
    const std::string& Name() const { return object->Name(); }

    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool value);
    /// True between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return isRunning; }

    template <class T>
    Ref<T> GetComponent() const {
        return object->GetComponent<T>();
    }

    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        return object->GetComponentInChildren<T>(search);
    }

    template <class T>
    Ref<T> GetComponentInParent(Search search = Search::ActiveOnly) const {
        return object->GetComponentInParent<T>(search);
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return object->GetComponents<T>();
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        return object->GetComponentsInChildren<T>(search);
    }

    /// Runs the routine's first step now. It stops when this component is destroyed or its object is
    /// deactivated, but not when the component is merely disabled. An inactive object starts nothing.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    Component() = default;

    /// Once, when its object is first active, with every field of the new tree filled. Also when disabled.
    virtual void OnWake() {}
    virtual void OnEnable() {}
    /// Once, before its first frame.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only if it woke. Whatever is destroyed together with it can still be reached.
    virtual void OnDestroy() {}

    // These reach every component that has woken on an active object.
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationQuit() {}

    // These reach enabled components only.
    /// Its object, or one above it, has a new parent.
    virtual void OnParentChanged() {}
    /// Its object has gained, lost or reordered children, or one of them was activated or deactivated.
    virtual void OnChildrenChanged() {}
    /// The size or the pivot of its object's RectTransform has changed.
    virtual void OnRectChanged() {}
    /// The same has happened to one of its object's children.
    virtual void OnChildRectChanged() {}

    // Contacts of a collider on its object, or of one that moves with the body on its object; reported after
    // each step of the world. A collider that leaves the world ends its contacts at once, while it can still
    // be read.
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    /// `other` is the collider that entered a trigger, or the trigger that this object entered.
    virtual void OnTriggerEnter(Ref<Collider> /*other*/) {}
    virtual void OnTriggerStay(Ref<Collider> /*other*/) {}
    virtual void OnTriggerExit(Ref<Collider> /*other*/) {}

private:
    friend class Lifecycle;
    friend class ObjectFactory;
    friend class Transform;

    enum Beat : uint8_t { PhysicsBeat, FrameBeat, LateBeat, BeatCount };

    // Override these to be called while enabled. They are private because only the engine may reach the
    // versions here: that is how it learns that a component has no use for the call, and drops it.
    virtual void OnPhysicsStep() { ignoresBeat[PhysicsBeat] = true; }
    virtual void OnFrame() { ignoresBeat[FrameBeat] = true; }
    virtual void OnLateFrame() { ignoresBeat[LateBeat] = true; }

    SceneObject* object = nullptr;
    int executionOrder = 0;
    uint64_t creationOrder = 0;

    bool isEnabled = true;
    bool isAwake = false;
    bool isRunning = false;
    bool hasStarted = false;
    bool hasEnded = false;
    bool hasRoutines = false;
    bool ignoresBeat[BeatCount] = {};
    bool isListedForBeat[BeatCount] = {};
};

}  // namespace Engine
