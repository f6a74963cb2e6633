/*
 * Turns each kind of co_await into a note on the promise, a wait or a nested coroutine, which the
 * scheduler reads once the coroutine has suspended.
 */
#include "engine/routines/Routine.h"

#include "engine/routines/Scheduler.h"

namespace Engine {
namespace {

Routine WaitThenCall(float seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

}  // namespace

Routine& Routine::operator=(Routine&& other) noexcept {
    // The member already holds the new coroutine when `old` destroys the former one at the end of
    // the scope, and a self-move changes nothing.
    const Routine old(std::exchange(coroutine, std::exchange(other.coroutine, nullptr)));
    return *this;
}

Routine::~Routine() {
    if (coroutine) {
        coroutine.destroy();
    }
}

void Routine::promise_type::NestedAwaiter::await_resume() const {
    // Throws inside the outer routine, at its co_await, so that it can catch what ended the inner
    // one.
    if (inner.coroutine && inner.coroutine.promise().failure) {
        std::rethrow_exception(inner.coroutine.promise().failure);
    }
}

std::suspend_always Routine::promise_type::await_transform(Wait next) {
    wait = std::move(next);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(RoutineHandle other) {
    return await_transform(Until([other] { return !other.IsRunning(); }));
}

Routine::promise_type::NestedAwaiter Routine::promise_type::await_transform(Routine inner) {
    // Noted before the move empties `inner`.
    nested = inner.coroutine;
    return {{}, std::move(inner)};
}

RoutineHandle StartTask(Ref<Object> owner, Routine routine) {
    return Scheduler::Start(owner, std::move(routine), Scheduler::Lifetime::UntilDestroyed);
}

RoutineHandle CallAfter(Ref<Object> owner, float seconds, std::function<void()> action) {
    return StartTask(owner, WaitThenCall(seconds, std::move(action)));
}

}  // namespace Engine
