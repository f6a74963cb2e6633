// What the lifecycle tells components of changes around them and of the application's state. Their own
// life, from waking to destruction, is in Lifecycle.cpp.

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"

namespace Engine {

// Goes through the components in list order and tells those running when their turn comes, so a
// callback that stops a later component also silences it. The size is read again on each pass, so
// a component appended by a callback is reached in the same round if it is running.
void Lifecycle::TellOwnComponents(SceneObject& object, const std::function<void(Component&)>& tell) {
    // By index, since a callback may add or remove components.
    for (size_t i = 0; i < object.components.size(); ++i) {
        if (Component& component = *object.components[i]; component.isRunning) {
            Guarded([&] { tell(component); });
        }
    }
}

// Tells the whole tree below the moved object, each object before its children, because a new
// ancestor concerns the descendants too.
void Lifecycle::TellParentChanged(SceneObject& object) {
    TellOwnComponents(object, &Component::OnParentChanged);
    for (size_t i = 0; i < object.children.size(); ++i) {
        TellParentChanged(*object.children[i]);
    }
}

// Tells only the object whose list of children changed, neither the children nor anything above
// it.
void Lifecycle::TellChildrenChanged(SceneObject& object) {
    TellOwnComponents(object, &Component::OnChildrenChanged);
}

// The news climbs a single level: the object's own components hear first, then those of its direct
// parent through a different callback.
void Lifecycle::TellRectChanged(SceneObject& object) {
    TellOwnComponents(object, &Component::OnRectChanged);
    if (object.parent) {
        TellOwnComponents(*object.parent, &Component::OnChildRectChanged);
    }
}

void Lifecycle::TellCollision(SceneObject& object, ContactPhase phase, const Collision& collision) {
    // The phase's numeric value is the index, so the entries must stand in the order of
    // ContactPhase's enumerators.
    static constexpr void (Component::* callbacks[])(const Collision&) = {
        &Component::OnCollisionEnter, &Component::OnCollisionStay, &Component::OnCollisionExit};
    const auto callback = callbacks[static_cast<int>(phase)];
    TellOwnComponents(object, [&](Component& component) { (component.*callback)(collision); });
}

void Lifecycle::TellTrigger(SceneObject& object, ContactPhase phase, Ref<Collider> other) {
    // Indexed by phase as in TellCollision, so a change to the order of ContactPhase must be made
    // in both tables.
    static constexpr void (Component::* callbacks[])(Ref<Collider>) = {
        &Component::OnTriggerEnter, &Component::OnTriggerStay, &Component::OnTriggerExit};
    const auto callback = callbacks[static_cast<int>(phase)];
    TellOwnComponents(object, [&](Component& component) { (component.*callback)(other); });
}

void Lifecycle::TellEveryone(const std::function<void(Component&)>& tell) {
    // The list is taken once, before the first call, so components added by a callback are not
    // told in this round.
    std::vector<Ref<Component>> everyone = FindAllOfType<Component>();
    std::ranges::sort(everyone, RunsBefore, &Ref<Component>::Get);
    for (const Ref<Component> component : everyone) {
        // An earlier callback may have destroyed this component, so the reference is tested just
        // before use. The test is for isAwake, not isRunning, so a component that has woken but is
        // not running now still hears.
        if (component && component->isAwake) {
            Guarded([&] { tell(*component); });
        }
    }
}

void Lifecycle::TellApplicationFocus(bool hasFocus) {
    TellEveryone([hasFocus](Component& component) { component.OnApplicationFocus(hasFocus); });
}

void Lifecycle::TellApplicationPause(bool isPaused) {
    TellEveryone([isPaused](Component& component) { component.OnApplicationPause(isPaused); });
}

void Lifecycle::TellApplicationQuit() {
    TellEveryone([](Component& component) { component.OnApplicationQuit(); });
}

}  // namespace Engine
