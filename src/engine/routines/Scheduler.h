#pragma once

#include "engine/routines/Routine.h"

/// Steps the routines, in the order in which they were started. For the engine's own use.
namespace Engine::Scheduler {

enum class Lifetime { WhileActive, UntilDestroyed };
enum class Moment { PhysicsStep, Frame, EndOfFrame };

RoutineHandle Start(Ref<Object> owner, Routine routine, Lifetime lifetime);

/// Stops the owner's routines that run only while it is active.
void StopWhileActive(Ref<Object> owner);

/// Resumes each routine whose wait ends at this moment.
void Resume(Moment moment);

/// Lets go of the routines that have ended or lost their owner. Runs before destroyed objects are released,
/// since a routine's locals may still look at its owner as they go.
void Sweep();

void StopAll();
int RunningCount();

}  // namespace Engine::Scheduler
