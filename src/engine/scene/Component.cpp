/*
 * Keeps a component's enabled flag and routines in line with its state, leaving the callbacks to
 * Lifecycle::Sync and the stepping to the scheduler.
 */
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/content/Type.h"
#include "engine/routines/Scheduler.h"
#include "engine/scene/Lifecycle.h"

namespace Engine {

void Component::Describe(Type<Component>& type) {
    type.Field("enabled", &Component::isEnabled);
    type.Operation("SetEnabled", &Component::SetEnabled);
}

void Component::SetEnabled(bool value) {
    isEnabled = value;
    // Before it wakes only the flag is kept, which Sync reads when the object becomes active.
    if (isAwake) {
        Lifecycle::Sync(*this);
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (hasEnded || object->isDying) {
        return {};
    }
    if (!object->IsActiveInHierarchy()) {
        Log::Warning("A routine was not started, because {} is inactive", object->Path());
        return {};
    }

    // Set before the first step runs, which may itself call StopAllRoutines.
    hasRoutines = true;
    return Scheduler::Start(this, std::move(routine), Scheduler::Lifetime::WhileActive);
}

void Component::StopAllRoutines() {
    if (std::exchange(hasRoutines, false)) {
        Scheduler::StopWhileActive(this);
    }
}

}  // namespace Engine
