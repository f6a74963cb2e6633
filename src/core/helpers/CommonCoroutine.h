#pragma once

#include <functional>

#include "core/helpers/Yielders.h"
#include "engine/base/AnimationCurve.h"
#include "engine/routines/Routine.h"

/// Ready-made routines: `StartRoutine(CommonCoroutine::Delay(1, false, [this] { Hide(); }));`. The callbacks
/// belong to whoever starts the routine, and never run once it is stopped.
namespace VantorGames::CommonCoroutine {

/// Calls back at once and then every frame with the game time passed over `duration`, and last with
/// exactly 1. The factor is not clamped: the one before the last may pass 1, and is NaN for a duration of
/// zero.
Engine::Routine LerpFactor(float duration, std::function<void(float)> callback);
/// The same, with the curve's value at each factor.
Engine::Routine LerpAnimation(float duration, Engine::AnimationCurve curve,
                              std::function<void(float)> callback);

Engine::Routine Delay(float time, bool waitInRealtime, std::function<void()> callback);

/// Calls back with 0 at once, then with 1, 2... after each interval. The condition is tested before each
/// wait.
Engine::Routine Interval(float interval, bool waitInRealtime, std::function<bool()> stopCondition,
                         std::function<void(int)> callback);

/// Runs `routine` to its end, then calls back.
Engine::Routine Wait(Engine::Routine routine, std::function<void()> callback);
Engine::Routine WaitUntil(std::function<bool()> predicate, std::function<void()> callback = nullptr);

using Yielders::EndOfFrame;
using Yielders::FixedUpdate;

inline const Engine::Wait& GetWaitForSeconds(float seconds) {
    return Yielders::Get(seconds);
}

}  // namespace VantorGames::CommonCoroutine
