/*
 * Builds curves whose keys are sorted by time and have both tangents, then evaluates them piece by
 * piece. The constructor sets up both conditions, and Evaluate relies on them without checking.
 * Straight and Preset prepare keys and pass them through that same constructor.
 */
#include "engine/base/AnimationCurve.h"

#include <algorithm>
#include <map>

namespace Engine {
namespace {

using Key = AnimationCurve::Key;

/// Nothing where there is no piece from that key to the next.
std::optional<float> SlopeAfter(std::span<const Key> keys, size_t index) {
    if (index + 1 >= keys.size() || keys[index + 1].time <= keys[index].time) {
        return std::nullopt;
    }
    return (keys[index + 1].value - keys[index].value) / (keys[index + 1].time - keys[index].time);
}

// An end key, or one beside a jump, takes the slope of its only piece; a key with no piece gets 0.
// Slopes of 1 and 3 give 2 * 1 * 3 / 4 = 1.5, and slopes of opposite sign give a level tangent at
// the peak or dip.
float SmoothTangent(std::span<const Key> keys, size_t index) {
    const std::optional<float> before = index > 0 ? SlopeAfter(keys, index - 1) : std::nullopt;
    const std::optional<float> after = SlopeAfter(keys, index);
    if (!before || !after) {
        return before.value_or(after.value_or(0));
    }

    // The harmonic mean is at most twice the gentler slope, which keeps both pieces between their keys.
    return *before * *after > 0 ? 2 * *before * *after / (*before + *after) : 0;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Key> unsorted) : keys(std::move(unsorted)) {
    // Stable, so keys at the same time keep their given order, which decides the direction of a
    // jump.
    std::ranges::stable_sort(keys, {}, &Key::time);
    for (size_t index = 0; index < keys.size(); ++index) {
        const float smooth = SmoothTangent(keys, index);
        keys[index].inTangent = keys[index].inTangent.value_or(smooth);
        keys[index].outTangent = keys[index].outTangent.value_or(smooth);
    }
}

AnimationCurve AnimationCurve::Constant(float value) {
    return AnimationCurve(std::vector<Key>{{0, value}});
}

AnimationCurve AnimationCurve::Linear(float startTime, float start, float endTime, float end) {
    return Straight({{startTime, start}, {endTime, end}});
}

AnimationCurve AnimationCurve::Straight(std::vector<Key> keys) {
    // Sorted here already, because the slopes are taken between neighbours in time. At a jump the
    // slope is empty, and the constructor fills in the tangents.
    std::ranges::stable_sort(keys, {}, &Key::time);
    for (size_t index = 0; index + 1 < keys.size(); ++index) {
        keys[index].outTangent = keys[index + 1].inTangent = SlopeAfter(keys, index);
    }
    return AnimationCurve(std::move(keys));
}

std::optional<AnimationCurve> AnimationCurve::Preset(std::string_view name) {
    static const std::map<std::string_view, std::vector<Key>> presets{
        {"linear", {{0, 0}, {1, 1}}},
        {"ease-in", {{0, 0, 0, 0}, {1, 1, 2, 2}}},
        {"ease-out", {{0, 0, 2, 2}, {1, 1, 0, 0}}},
        {"ease-in-out", {{0, 0, 0, 0}, {1, 1, 0, 0}}},
        {"overshoot", {{0, 0, 4.7f, 4.7f}, {1, 1, 0, 0}}},
        {"bell", {{0, 0, 4, 4}, {0.5f, 1}, {1, 0, -4, -4}}},
        {"fall-off", {{0, 1, 0, 0}, {1, 0, -3, -3}}},
    };
    const auto found = presets.find(name);
    return found == presets.end() ? std::nullopt : std::optional(AnimationCurve(found->second));
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) {
        return 0;
    }

    // Finds the first key later than `time`. At a jump this gives the value of the last key there,
    // and the piece chosen always has a span above zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin() || next == keys.end()) {
        return next == keys.begin() ? keys.front().value : keys.back().value;
    }

    const Key& from = *std::prev(next);
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rise = next->value - from.value;
    const float leaving = *from.outTangent * span - rise;
    // Halfway through "ease-in", leaving is -1 and arriving is 1, so the result is 0.5 + 0.25 *
    // (-0.5 - 0.5) = 0.25.
    const float arriving = *next->inTangent * span - rise;
    // Written as the straight line plus a bend, so that a straight piece gives exact values.
    return from.value + rise * t + t * (1 - t) * (leaving * (1 - t) - arriving * t);
}

}  // namespace Engine
