/*
 * Advances both clocks once a frame and deals the game time out in physics steps, for which
 * NextPhysicsStep has to be called until it returns false, since until then Delta reports the
 * step's length.
 */
#include "engine/routines/Time.h"

#include <algorithm>

#include "engine/base/Static.h"

namespace Engine::Time {
namespace {

/// Absorbs the rounding of frame lengths, so that 1/60 s is always two steps.
constexpr double stepTolerance = 1e-6;

struct Clocks {
    float scale = 1;
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double unscaledNow = 0;
    long frameCount = 0;

    // Game time not yet covered by a step, carried over to the next frame.
    double unsteppedTime = 0;
    bool hasSteppedThisFrame = false;
    float runningStep = 0;  ///< Zero outside a physics step.
};

Static<Clocks> clocks;

}  // namespace

float Delta() {
    return clocks->runningStep > 0 ? clocks->runningStep : clocks->delta;
}

float UnscaledDelta() {
    return clocks->unscaledDelta;
}

double Now() {
    return clocks->now;
}

double UnscaledNow() {
    return clocks->unscaledNow;
}

long FrameCount() {
    return clocks->frameCount;
}

float Scale() {
    return clocks->scale;
}

void SetScale(float scale) {
    constexpr float largestScale = 100;
    clocks->scale = scale > 0 ? std::min(scale, largestScale) : 0;
}

void BeginFrame(float realSeconds) {
    Clocks& time = *clocks;
    // A negative length, or one that is not a number, fails the test and counts as 0.
    time.unscaledDelta = realSeconds > 0 ? std::min(realSeconds, longestFrame) : 0;
    time.delta = time.unscaledDelta * time.scale;
    time.now += time.delta;
    time.unscaledNow += time.unscaledDelta;
    ++time.frameCount;

    time.unsteppedTime += time.delta;
    time.hasSteppedThisFrame = false;
}

bool NextPhysicsStep() {
    Clocks& time = *clocks;
    time.runningStep = 0;
    // A frame of 0.02 s gives two steps and carries about 0.0033 s over; with the next such frame
    // 0.0233 s are due, again two steps.
    if (time.unsteppedTime >= physicsStep - stepTolerance) {
        time.runningStep = physicsStep;
    } else if (!time.hasSteppedThisFrame && time.delta > 0 && time.unsteppedTime > 0) {
        // Not reached while the time scale is zero, even if time was carried over.
        time.runningStep = static_cast<float>(time.unsteppedTime);
    }

    time.unsteppedTime -= time.runningStep;
    time.hasSteppedThisFrame = true;
    return time.runningStep > 0;
}

}  // namespace Engine::Time
