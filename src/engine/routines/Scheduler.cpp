/*
 * Keeps the started routines in one list and runs each until it has to wait. Start runs the first
 * step at once; after that Resume visits the list and continues those whose wait is over. A
 * routine holds a stack of coroutines, of which only the innermost is resumed, and a finished one
 * hands control back to the one below. A routine that has ended stays in the list until Sweep.
 */
#include "engine/routines/Scheduler.h"

#include <algorithm>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Static.h"
#include "engine/routines/Time.h"

namespace Engine {

using Scheduler::Moment;

struct RunningRoutine {
    bool IsAlive() const { return !hasEnded && owner; }

    // Called from the routine's own code it only sets the flag, since a coroutine must not be
    // destroyed while it runs; Execute calls it again afterwards. Destroying the root takes the
    // nested ones with it, as each lives in the awaiter of the one outside.
    void Stop() {
        hasEnded = true;
        if (!isExecuting) {
            stack.clear();
            wait = {};
            root = {};
        }
    }

    /// Goes on if its wait is over.
    void Resume(Moment moment) {
        if (!isExecuting && IsAlive() && CanEndWait(moment)) {
            Execute(true);
        }
    }

    /// Runs the game's code until the routine has to wait, ends or fails.
    void Execute(bool isWaiting) {
        // A shared owner must not vanish under its own routine.
        const std::shared_ptr<Object> keptAlive = owner.Share();

        isExecuting = true;
        const bool succeeded = Guarded([&] {
            // A step that starts or finishes a nested routine leads straight on to the next step.
            // A new condition is tested here at once, and the loop goes on if it holds; other
            // waits are left to a later Resume.
            while (IsAlive() && (!isWaiting || wait.kind != Wait::Kind::Condition || wait.condition())) {
                isWaiting = Step();
                if (isWaiting && wait.kind != Wait::Kind::Condition) {
                    break;
                }
            }
        });
        isExecuting = false;

        if (!succeeded || !IsAlive()) {
            Stop();
        }
    }

    Ref<Object> owner;
    Scheduler::Lifetime lifetime;
    Routine root;
    std::vector<Routine::Coroutine> stack;  ///< The root, then each routine nested in the one before.

private:
    /// Resumes the innermost coroutine once. True when it began a wait.
    bool Step() {
        // A condition is the game's code too, and may have stopped this routine.
        if (!IsAlive()) {
            return false;
        }

        const Routine::Coroutine current = stack.back();
        current.resume();

        if (current.done()) {
            stack.pop_back();
            hasEnded = hasEnded || stack.empty();
            // A nested failure stays in its promise, for the awaiter to throw in the outer
            // routine. The root has no outer one, so its failure goes to Guarded.
            if (stack.empty() && current.promise().failure) {
                std::rethrow_exception(current.promise().failure);
            }
            return false;
        }

        // Cleared as it is read, or the outer coroutine's next wait would be taken for the same
        // nested one again.
        if (const Routine::Coroutine inner = std::exchange(current.promise().nested, nullptr)) {
            stack.push_back(inner);
            return false;
        }

        wait = std::move(current.promise().wait);
        waitFrame = Time::FrameCount();
        // Must follow the new `wait`, whose kind picks the clock.
        waitStart = ClockOfWait();
        return true;
    }

    double ClockOfWait() const {
        return wait.kind == Wait::Kind::RealSeconds ? Time::UnscaledNow() : Time::Now();
    }

    bool CanEndWait(Moment moment) const {
        // Frame lengths are rounded, and must not make a wait of 60 frames take 61.
        constexpr double tolerance = 1e-5;

        const bool isLaterFrame = moment == Moment::Frame && Time::FrameCount() > waitFrame;
        switch (wait.kind) {
            case Wait::Kind::NextFrame:
            case Wait::Kind::Condition:
                return isLaterFrame;
            case Wait::Kind::GameSeconds:
            case Wait::Kind::RealSeconds:
                // Written as a negation so that a length that is not a number ends in the next
                // frame instead of never.
                return isLaterFrame && !(ClockOfWait() - waitStart + tolerance < wait.seconds);
            case Wait::Kind::EndOfFrame:
                return moment == Moment::EndOfFrame;
            case Wait::Kind::PhysicsStep:
                return moment == Moment::PhysicsStep;
        }
        return false;
    }

    Wait wait;
    long waitFrame = 0;
    double waitStart = 0;
    bool isExecuting = false;
    bool hasEnded = false;
};

namespace {

Static<std::vector<std::shared_ptr<RunningRoutine>>> routines;

/// Visits the routines that exist now; the visitor may start more.
template <class Visitor>
void ForEachRoutine(Visitor visit) {
    // Counted beforehand, so routines started in this pass are left for the next; indexed, because
    // a push may move the array.
    const size_t count = routines->size();
    for (size_t i = 0; i < count; ++i) {
        visit(*(*routines)[i]);
    }
}

}  // namespace

bool RoutineHandle::IsRunning() const {
    const auto running = routine.lock();
    return running && running->IsAlive();
}

void RoutineHandle::Stop() const {
    if (const auto running = routine.lock()) {
        running->Stop();
    }
}

RoutineHandle Scheduler::Start(Ref<Object> owner, Routine routine, Lifetime lifetime) {
    if (!owner || !routine.GetCoroutine()) {
        return {};
    }

    const auto running = std::make_shared<RunningRoutine>();
    running->owner = owner;
    running->lifetime = lifetime;
    // Taken before the move below, which empties `routine`.
    running->stack = {routine.GetCoroutine()};
    running->root = std::move(routine);

    // Listed before its first step, so that it precedes whatever that step starts.
    routines->push_back(running);
    running->Execute(false);
    return RoutineHandle(running);
}

void Scheduler::StopWhileActive(Ref<Object> owner) {
    ForEachRoutine([owner](RunningRoutine& routine) {
        if (routine.owner == owner && routine.lifetime == Lifetime::WhileActive) {
            routine.Stop();
        }
    });
}

void Scheduler::Resume(Moment moment) {
    ForEachRoutine([moment](RunningRoutine& routine) { routine.Resume(moment); });
}

void Scheduler::Sweep() {
    std::vector<std::shared_ptr<RunningRoutine>> ended;
    // Only taken off the list here and freed afterwards, because the locals' destructors may start
    // routines and so change the list.
    std::erase_if(*routines, [&ended](const auto& routine) {
        if (!routine->IsAlive()) {
            ended.push_back(routine);
        }
        return !routine->IsAlive();
    });

    for (const auto& routine : ended) {
        routine->Stop();
    }
}

void Scheduler::StopAll() {
    ForEachRoutine([](RunningRoutine& routine) { routine.Stop(); });
}

int Scheduler::RunningCount() {
    return static_cast<int>(std::ranges::count_if(*routines, &RunningRoutine::IsAlive));
}

}  // namespace Engine
