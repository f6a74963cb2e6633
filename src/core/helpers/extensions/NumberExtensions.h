#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <string>

#include "engine/base/DateTime.h"

namespace ExtensionMethods {

/// How the game shows an amount: "9,999", and from 10,000 its four leading digits with a suffix, as in
/// "12.34K". A negative amount shows as "0".
std::string ToRoundedText(int value);
std::string ToRoundedText(float value);

/// Halves go to the even neighbour. Whatever is not below `maxValue`, NaN included, gives `maxValue`.
int RoundToInt(float value, int maxValue = std::numeric_limits<int>::max());

/// From the first range to the second, not clamped.
float Remap(float value, float from1, float to1, float from2, float to2);

/// The earliest of the numbers nearest to `target`. With none, 0 and an index of -1.
float FindClosest(std::span<const float> numbers, float target, int& index);

/// That instant in local time.
Engine::DateTime ToDateTime(std::int64_t unixSeconds);

}  // namespace ExtensionMethods
