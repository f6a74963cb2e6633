#include "engine/ui/controls/ScrollMotion.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Numbers.h"

namespace Engine::ScrollMotion {
namespace {

/// Per second. A fling travels its speed divided by this.
constexpr float friction = 2;
constexpr float springRate = 14;
constexpr float restingSpeed = 10;
constexpr float restingDistance = 0.5f;

/// How much of the pointer's movement the content follows just past its end.
constexpr float give = 0.55f;
/// In view lengths. The resistance is infinite at 1.
constexpr float longestStretch = 0.99f;

/// Seconds: long enough to smooth uneven input, short enough that a pause before the release ends a fling.
constexpr float speedMemory = 0.03f;

float Stretch(float pulled, float viewLength) {
    return pulled * give / (1 + std::abs(pulled) * give / viewLength);
}

float Unstretch(float stretched, float viewLength) {
    return stretched / give / (1 - std::min(std::abs(stretched) / viewLength, longestStretch));
}

}  // namespace

State Glide(State state, float seconds) {
    const float velocity = state.velocity * std::exp(-friction * seconds);
    const float position = state.position + (state.velocity - velocity) / friction;
    return {position, std::abs(velocity) < restingSpeed ? 0 : velocity};
}

State Spring(State state, float target, float seconds) {
    const float offset = state.position - target;
    const float drift = state.velocity + springRate * offset;
    const float decay = std::exp(-springRate * seconds);

    const float newOffset = (offset + drift * seconds) * decay;
    const float velocity = (state.velocity - springRate * drift * seconds) * decay;
    if (std::abs(newOffset) < restingDistance && std::abs(velocity) < restingSpeed) {
        return {target, 0};
    }
    return {target + newOffset, velocity};
}

float Pull(float position, float dragged, float min, float max, float viewLength) {
    if (viewLength <= 0) {
        return Clamp(position + dragged, min, max);
    }

    const float from = Clamp(position, min, max);
    const float unresisted = from + Unstretch(position - from, viewLength) + dragged;
    const float to = Clamp(unresisted, min, max);
    return to + Stretch(unresisted - to, viewLength);
}

float TrackSpeed(float velocity, float dragged, float seconds) {
    return seconds > 0 ? Lerp(dragged / seconds, velocity, std::exp(-seconds / speedMemory)) : velocity;
}

}  // namespace Engine::ScrollMotion
