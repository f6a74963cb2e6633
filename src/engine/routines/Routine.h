#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "engine/object/Ref.h"
#include "engine/routines/Wait.h"

namespace Engine {

struct RunningRoutine;

/// A started routine. Holding it keeps nothing alive, and it may outlive the routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine(std::move(routine)) {}

    bool IsRunning() const;

    /// Ends the routine where it waits, destroying its locals. One that stops itself runs on to its next
    /// wait.
    void Stop() const;

private:
    std::weak_ptr<RunningRoutine> routine;
};

/// A coroutine that does nothing until it is started (Component::StartRoutine, StartTask) or awaited by
/// another. It can await a Wait, another Routine, or the RoutineHandle of one that runs by itself.
///
/// Take parameters by value, and never make a capturing lambda a coroutine: both would dangle at the first
/// wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    /// For the scheduler.
    Coroutine GetCoroutine() const { return coroutine; }

private:
    explicit Routine(Coroutine coroutine) : coroutine(coroutine) {}

    Coroutine coroutine;
};

/// Tells the scheduler why the coroutine suspended.
struct Routine::promise_type {
    /// Lives in the outer routine while the inner one runs, and hands on its exception.
    struct NestedAwaiter : std::suspend_always {
        Routine inner;

        bool await_ready() const noexcept { return !inner.coroutine; }
        void await_resume() const;
    };

    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { failure = std::current_exception(); }

    std::suspend_always await_transform(Wait next);
    std::suspend_always await_transform(RoutineHandle other);
    NestedAwaiter await_transform(Routine inner);

    Wait wait;
    Coroutine nested;
    std::exception_ptr failure;
};

/// Starts a routine that stops only when its owner is destroyed: unlike Component::StartRoutine, it runs on
/// while the owner is inactive. Its first step runs inside this call.
RoutineHandle StartTask(Ref<Object> owner, Routine routine);

/// Calls `action` after `seconds` of game time, unless the owner is destroyed first.
RoutineHandle CallAfter(Ref<Object> owner, float seconds, std::function<void()> action);

}  // namespace Engine
