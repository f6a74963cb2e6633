// The components' own life: waking, enabling, starting, the beats of each frame, and destruction. What they
// are told of changes around them is in LifecycleMessages.cpp.

#include "engine/scene/Lifecycle.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Static.h"
#include "engine/scene/Scenes.h"

namespace Engine {
namespace {

/// The components that get one of the repeating calls.
struct BeatList {
    std::vector<Ref<Component>> members;
    // Those enabled since the last run. They are kept apart because callbacks add to them while
    // `members` is being walked.
    std::vector<Ref<Component>> newcomers;
};

struct Agenda {
    std::vector<Ref<Component>> toStart;
    BeatList beats[3];
    std::vector<Ref<Object>> toDestroy;
    // Marked as destroyed but still in memory, so that plain pointers to them hold until
    // ReleaseDestroyed.
    std::vector<std::unique_ptr<Object>> destroyed;
};

Static<Agenda> agenda;

}  // namespace

bool Lifecycle::RunsBefore(const Component* a, const Component* b) {
    return std::pair(a->executionOrder, a->creationOrder) < std::pair(b->executionOrder, b->creationOrder);
}

void Lifecycle::Introduce(SceneObject& object) {
    if (object.isActive) {
        RefreshActivation(object);
    } else {
        TellChildrenChanged(*object.parent);
    }
}

// Applies a change of the active state to a whole tree. The flags are all updated before the first
// component is called, so one that looks at another object of the tree finds the new state. The
// calls then go by execution order across the tree, not object by object.
void Lifecycle::RefreshActivation(SceneObject& object) {
    std::vector<Component*> changed;
    CollectActivationChanges(object, changed);
    if (changed.empty()) {
        return;
    }

    if (object.parent) {
        TellChildrenChanged(*object.parent);
    }
    std::ranges::sort(changed, RunsBefore);
    for (Component* component : changed) {
        if (!component->object->isActiveInHierarchy) {
            component->StopAllRoutines();
        }
        Sync(*component);
    }
}

void Lifecycle::CollectActivationChanges(SceneObject& object, std::vector<Component*>& changed) {
    const bool isParentActive = object.parent ? object.parent->isActiveInHierarchy : object.scene != nullptr;
    const bool isActive = object.isActive && !object.isDying && isParentActive;
    // Below an object whose state stays the same nothing can change, so the walk ends here.
    if (isActive == std::exchange(object.isActiveInHierarchy, isActive)) {
        return;
    }

    for (const auto& component : object.components) {
        changed.push_back(component.get());
    }
    for (const auto& child : object.children) {
        CollectActivationChanges(*child, changed);
    }
}

// Brings a component in line with its flags and its object: wakes it once, then enables or
// disables it if that has changed. Each flag is set before its callback, so a nested call from
// inside the callback doesn't repeat it.
void Lifecycle::Sync(Component& component) {
    const auto canRun = [&component] { return component.object->isActiveInHierarchy && !component.hasEnded; };

    if (canRun() && !std::exchange(component.isAwake, true)) {
        Guarded([&] { component.OnWake(); });
    }

    // Asked again, since OnWake may have deactivated or destroyed the object, or disabled the
    // component, which then gets no OnEnable.
    const bool shouldRun = canRun() && component.isEnabled;
    if (shouldRun == std::exchange(component.isRunning, shouldRun)) {
        return;
    }
    if (shouldRun) {
        Schedule(component);
        Guarded([&] { component.OnEnable(); });
    } else {
        Guarded([&] { component.OnDisable(); });
    }
}

void Lifecycle::Schedule(Component& component) {
    if (!component.hasStarted) {
        agenda->toStart.emplace_back(&component);
        return;
    }
    for (int beat = 0; beat < Component::BeatCount; ++beat) {
        // The flag outlasts a disabling until the next RunBeat, so disabling and enabling in
        // between adds no second entry.
        if (!component.ignoresBeat[beat] && !std::exchange(component.isListedForBeat[beat], true)) {
            agenda->beats[beat].newcomers.emplace_back(&component);
        }
    }
}

void Lifecycle::RunPendingStarts() {
    // OnStart may enable more components; they start in this same call.
    while (!agenda->toStart.empty()) {
        std::vector<Component*> batch;
        for (const Ref<Component> component : std::exchange(agenda->toStart, {})) {
            if (component) {
                batch.push_back(component.Get());
            }
        }

        std::ranges::sort(batch, RunsBefore);
        for (Component* component : batch) {
            // One that was disabled meanwhile is dropped, and Schedule queues it again when it is
            // enabled. One queued twice starts once.
            if (component->isRunning && !std::exchange(component->hasStarted, true)) {
                Schedule(*component);
                Guarded([component] { component->OnStart(); });
            }
        }
    }
}

// Calls one beat on the running components in order. One that doesn't override the callback is
// called once, by which the base version marks it, and is dropped in the next run.
void Lifecycle::RunBeat(Component::Beat beat, void (Component::*callback)()) {
    auto& [members, newcomers] = agenda->beats[beat];
    const bool needsSorting = !newcomers.empty();
    members.insert(members.end(), newcomers.begin(), newcomers.end());
    newcomers.clear();

    std::erase_if(members, [beat](Ref<Component> component) {
        if (component && (!component->isRunning || component->ignoresBeat[beat])) {
            component->isListedForBeat[beat] = false;
        }
        return !component || !component->isListedForBeat[beat];
    });
    // After the removal, as RunsBefore reads through the pointers. Removal keeps the order, so
    // only newcomers call for a sort.
    if (needsSorting) {
        std::ranges::sort(members, RunsBefore, &Ref<Component>::Get);
    }

    for (const Ref<Component> member : members) {
        // An earlier callback in this loop may have disabled or destroyed it.
        if (Component* component = member.Get(); component && component->isRunning) {
            Guarded([&] { (component->*callback)(); });
        }
    }
}

void Lifecycle::RunPhysicsStep() {
    RunBeat(Component::PhysicsBeat, &Component::OnPhysicsStep);
}

void Lifecycle::RunFrame() {
    RunBeat(Component::FrameBeat, &Component::OnFrame);
}

void Lifecycle::RunLateFrame() {
    RunBeat(Component::LateBeat, &Component::OnLateFrame);
}

// Ends a tree in stages: the running components are disabled, then those that woke get OnDestroy,
// and only then is the tree marked as destroyed, so that they can still reach each other. A second
// call from one of the callbacks returns at once.
void Lifecycle::Destroy(SceneObject& object) {
    if (object.isDying) {
        return;
    }

    MarkDying(object);
    RefreshActivation(object);
    while (EndComponents(object)) {
    }

    // One of those callbacks may have destroyed an ancestor, and this object with it.
    if (object.IsDestroyed()) {
        return;
    }
    MarkDestroyed(object);
    if (SceneObject* parent = object.parent) {
        Bury(object.LeaveParent());
        TellChildrenChanged(*parent);
    }
}

void Lifecycle::Destroy(Component& component) {
    if (component.hasEnded) {
        return;
    }

    End(component);
    auto& siblings = component.object->components;
    // Searched for only after End, whose callbacks may have added or removed components.
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    component.MarkDestroyed();
    Bury(std::move(*place));
    siblings.erase(place);
}

void Lifecycle::End(Component& component) {
    // Set first: from here on Sync can only disable, and StartRoutine refuses.
    component.hasEnded = true;
    component.StopAllRoutines();
    Sync(component);
    if (component.isAwake) {
        Guarded([&] { component.OnDestroy(); });
    }
}

/// True when there were any left to end; their callbacks may have added more.
bool Lifecycle::EndComponents(SceneObject& object) {
    std::vector<Component*> remaining;
    object.Visit(SceneObject::Reach::Descendants, Search::IncludeInactive,
                 [&remaining](Component& component) {
                     if (!component.hasEnded) {
                         remaining.push_back(&component);
                     }
                     return false;
                 });

    for (Component* component : remaining) {
        if (!component->hasEnded) {
            End(*component);
        }
    }
    return !remaining.empty();
}

void Lifecycle::MarkDying(SceneObject& object) {
    object.isDying = true;
    for (const auto& child : object.children) {
        MarkDying(*child);
    }
}

void Lifecycle::MarkDestroyed(SceneObject& object) {
    // Set again for children that joined after MarkDying.
    object.isDying = true;
    object.MarkDestroyed();
    for (const auto& component : object.components) {
        component->MarkDestroyed();
    }
    for (const auto& child : object.children) {
        MarkDestroyed(*child);
    }
}

void Lifecycle::DestroyAtEndOfFrame(Ref<Object> objectOrComponent) {
    agenda->toDestroy.push_back(objectOrComponent);
}

void Lifecycle::Bury(std::unique_ptr<Object> remains) {
    agenda->destroyed.push_back(std::move(remains));
}

void Lifecycle::RunDeferredDestruction() {
    while (!agenda->toDestroy.empty()) {
        // The list is emptied before the callbacks run; what they add is destroyed in the next
        // round of the loop.
        for (const Ref<Object> doomed : std::exchange(agenda->toDestroy, {})) {
            Guarded([doomed] {
                DestroyNow(doomed.As<SceneObject>());
                DestroyNow(doomed.As<Component>());
            });
        }
    }
}

void Lifecycle::ReleaseDestroyed() {
    while (!agenda->destroyed.empty()) {
        // Taken out first, because a destructor may bury more, which the next round releases.
        const auto released = std::exchange(agenda->destroyed, {});
    }
}

}  // namespace Engine
