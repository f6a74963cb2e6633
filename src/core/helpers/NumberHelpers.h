#pragma once

namespace Quenloft::Helpers::FloatHelper {

/// Both ends count as inside.
constexpr bool IsValidRange(float value, float min, float max) {
    return min <= value && value <= max;
}

/// To that many decimals.
float Ceil(float value, int digits);
float Floor(float value, int digits);

constexpr float Step(float value, float threshold) {
    return value >= threshold ? 1 : 0;
}

}  // namespace Quenloft::Helpers::FloatHelper

namespace Quenloft::Helpers::IntHelper {

/// Both ends count as inside.
constexpr bool IsValidRange(int index, int min, int max) {
    return min <= index && index <= max;
}

}  // namespace Quenloft::Helpers::IntHelper
