#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/base/Vector.h"

namespace Engine {

/// The nearest whole number, a half going to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
float RoundHalfEven(float value);
double RoundHalfEven(double value);

// Use these instead of a cast, which is undefined for a value that does not fit. Here NaN gives 0, and a
// value out of range gives the nearest end of the range. Rounding takes halves to even.
int TruncateToInt(double value);
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
std::int64_t TruncateToInt64(double value);
std::int64_t RoundToInt64(double value);

/// Unlike std::clamp, defined when `max` is below `min`: the lower bound is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return value < min ? min : (value > max ? max : value);
}

/// NaN gives 0, so that a fraction of no time at all cannot spread into positions and colours.
constexpr float Clamp01(float value) {
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

/// -1 or 1; zero counts as positive.
constexpr float Sign(float value) {
    return value < 0 ? -1.0f : 1.0f;
}

/// A value that is blended part by part, such as a vector or a colour. A rotation is not one.
template <class T>
concept Blendable = std::is_class_v<T> && !requires(T value) { conjugate(value); } &&
                    requires(T value) { value + (value - value) * 0.5f; };

constexpr float LerpUnclamped(float from, float to, float fraction) {
    return from + (to - from) * fraction;
}

template <Blendable T>
constexpr T LerpUnclamped(const T& from, const T& to, float fraction) {
    return from + (to - from) * fraction;
}

/// The fraction is held to [0, 1], and 1 gives exactly `to`.
constexpr float Lerp(float from, float to, float fraction) {
    return fraction >= 1 ? to : LerpUnclamped(from, to, Clamp01(fraction));
}

template <Blendable T>
constexpr T Lerp(const T& from, const T& to, float fraction) {
    return fraction >= 1 ? to : LerpUnclamped(from, to, Clamp01(fraction));
}

/// How far `value` lies from `from` to `to`, held to [0, 1]; 0 when the two ends are equal.
float InverseLerp(float from, float to, float value);

/// A step of at most `maxStep` that ends exactly on the target instead of passing it.
float MoveTowards(float current, float target, float maxStep);
Vector2 MoveTowards(Vector2 current, Vector2 target, float maxStep);
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep);

/// Runs from 0 up to `length` and back again as `time` grows.
float PingPong(float time, float length);

/// Whether the two differ by less than a millionth of the larger. Next to nothing is approximately zero.
bool Approximately(float first, float second);

}  // namespace Engine
