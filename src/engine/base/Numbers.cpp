/*
 * Converts floating-point values to integers without an undefined cast, and provides stepping,
 * oscillating and comparing helpers. The integer conversions round first, if at all, and then pass
 * through one saturating cast; the MoveTowards overloads share one template for scalars and
 * vectors.
 */
#include "engine/base/Numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

template <class Integer>
Integer Saturate(double value) {
    using Limits = std::numeric_limits<Integer>;
    // NaN fails both comparisons below and would otherwise reach the cast.
    if (std::isnan(value)) {
        return 0;
    }
    // The largest 64-bit integer becomes 2^63 as a double, one more than fits, so the test has to
    // include equality.
    if (value >= static_cast<double>(Limits::max())) {
        return Limits::max();
    }
    if (value <= static_cast<double>(Limits::min())) {
        return Limits::min();
    }
    return static_cast<Integer>(value);
}

template <class Vector>
Vector StepTowards(Vector current, Vector target, float maxStep) {
    const float distance = glm::distance(current, target);
    // The zero test matters when `maxStep` is negative: equal points would otherwise divide zero
    // by zero. From 2 to 10 with a step of 3, the result is 2 + 8 / 8 * 3 = 5.
    if (distance == 0 || distance <= maxStep) {
        return target;
    }
    return current + (target - current) / distance * maxStep;
}

}  // namespace

// Halves to even is the processor's rounding mode, which nothing in the program changes.
float RoundHalfEven(float value) {
    return std::nearbyint(value);
}

double RoundHalfEven(double value) {
    return std::nearbyint(value);
}

int TruncateToInt(double value) {
    return Saturate<int>(value);
}

int RoundToInt(double value) {
    return Saturate<int>(RoundHalfEven(value));
}

int FloorToInt(double value) {
    return Saturate<int>(std::floor(value));
}

int CeilToInt(double value) {
    return Saturate<int>(std::ceil(value));
}

std::int64_t TruncateToInt64(double value) {
    return Saturate<std::int64_t>(value);
}

std::int64_t RoundToInt64(double value) {
    return Saturate<std::int64_t>(RoundHalfEven(value));
}

float InverseLerp(float from, float to, float value) {
    // Also works downwards: from 10 to 0, the value 2.5 gives -7.5 / -10 = 0.75.
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float current, float target, float maxStep) {
    return StepTowards(current, target, maxStep);
}

Vector2 MoveTowards(Vector2 current, Vector2 target, float maxStep) {
    return StepTowards(current, target, maxStep);
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep) {
    return StepTowards(current, target, maxStep);
}

float PingPong(float time, float length) {
    if (length <= 0) {
        return 0;
    }
    // With length 2, time 3 gives 2 - |3 - 2| = 1, on the way back. Negative times mirror positive
    // ones.
    return length - std::abs(std::fmod(std::abs(time), 2 * length) - length);
}

bool Approximately(float first, float second) {
    constexpr float leastTolerance = 8 * std::numeric_limits<float>::denorm_min();
    const float larger = std::max(std::abs(first), std::abs(second));
    // The comparison is strict, so without the least tolerance two zeros would not count as equal.
    return std::abs(first - second) < std::max(1e-6f * larger, leastTolerance);
}

}  // namespace Engine
