/*
 * Rounds to decimals by scaling up, rounding to a whole number and scaling back: with 2 digits,
 * 1.234 becomes 124 / 100 = 1.24 in Ceil and 1.23 in Floor.
 */
#include "core/helpers/NumberHelpers.h"

#include <cmath>

namespace Quenloft::Helpers::FloatHelper {

float Ceil(float value, int digits) {
    const auto scale = static_cast<float>(std::pow(10, digits));
    return std::ceil(value * scale) / scale;
}

float Floor(float value, int digits) {
    const auto scale = static_cast<float>(std::pow(10, digits));
    return std::floor(value * scale) / scale;
}

}  // namespace Quenloft::Helpers::FloatHelper
