/*
 * Turns waits on frames, time and conditions into routines that report through callbacks.
 * LerpAnimation awaits LerpFactor and Interval awaits Delay; their lambdas may capture by
 * reference because the awaiting routine's frame keeps its parameters alive until the await ends.
 */
#include "core/helpers/CommonCoroutine.h"

#include "engine/routines/Time.h"

using namespace Engine;

namespace VantorGames::CommonCoroutine {

Routine LerpFactor(float duration, std::function<void(float)> callback) {
    float elapsed = 0;
    callback(elapsed / duration);

    // With a duration of 1 and frames of 0.4 s, the callback gets 0, 0.4, 0.8 and 1.2, and then
    // the closing 1.
    while (elapsed < duration) {
        co_await NextFrame();
        elapsed += Time::Delta();
        callback(elapsed / duration);
    }
    callback(1);
}

Routine LerpAnimation(float duration, AnimationCurve curve, std::function<void(float)> callback) {
    co_await LerpFactor(duration, [&](float factor) { callback(curve.Evaluate(factor)); });
}

Routine Delay(float time, bool waitInRealtime, std::function<void()> callback) {
    co_await (waitInRealtime ? RealSeconds(time) : Seconds(time));
    callback();
}

Routine Interval(float interval, bool waitInRealtime, std::function<bool()> stopCondition,
                 std::function<void(int)> callback) {
    callback(0);
    for (int count = 1; !stopCondition(); ++count) {
        co_await Delay(interval, waitInRealtime, [&] { callback(count); });
    }
}

Routine Wait(Routine routine, std::function<void()> callback) {
    co_await std::move(routine);
    callback();
}

Routine WaitUntil(std::function<bool()> predicate, std::function<void()> callback) {
    co_await Until(std::move(predicate));
    // The callback is optional here, and calling an empty std::function would throw.
    if (callback) {
        callback();
    }
}

}  // namespace VantorGames::CommonCoroutine
