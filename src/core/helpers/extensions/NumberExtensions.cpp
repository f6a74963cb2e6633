/*
 * Turns amounts into short display text, and rounds, remaps, searches and converts numbers. Both
 * ToRoundedText overloads go through Abbreviate, which cuts the value before it picks a suffix.
 */
#include "core/helpers/extensions/NumberExtensions.h"

#include <algorithm>
#include <cmath>

#include "engine/base/NumberFormat.h"
#include "engine/base/Numbers.h"
#include "engine/services/Clock.h"

using namespace Engine;

namespace {

constexpr int leastAbbreviated = 10'000;

template <class Number>
Number CutToFourDigits(Number value) {
    // The unit is the place of the fourth digit. For 12,345 the logarithm is about 4.09, so the
    // unit is 10 and the result 12,340. The value must be positive and finite.
    const auto unit =
        static_cast<Number>(std::pow(10.0, std::floor(std::log10(static_cast<double>(value)) - 3)));
    return std::floor(value / unit) * unit;
}

/// The cut and the thresholds are in the precision of `Number`, so that the float nearest to 10^12 is "1T".
template <class Number>
std::string Abbreviate(Number value) {
    if (value < 0) {
        return "0";
    }
    // NaN and infinity have to leave here, since NaN would match no step below.
    if (value < leastAbbreviated || !std::isfinite(value)) {
        return FormatNumber(value, "#,0");
    }

    struct Step {
        double size;
        const char* suffix;
    };
    // Largest first, because the search takes the first step that fits. The cut value is at least
    // 10,000, so the last step fits if no other does.
    constexpr Step steps[] = {{1e15, "Q"}, {1e12, "T"}, {1e9, "B"}, {1e6, "M"}, {1e3, "K"}};

    // Cutting comes before the choice of suffix, so 999,999 becomes 999,900 and shows as "999.9K",
    // not "1M".
    const Number cut = CutToFourDigits(value);
    const Step& step = *std::ranges::find_if(
        steps, [cut](const Step& step) { return cut >= static_cast<Number>(step.size); });
    return FormatNumber(cut / step.size, "0.##") + step.suffix;
}

}  // namespace

std::string ExtensionMethods::ToRoundedText(int value) {
    // A double holds every int exactly, which a float does not.
    return Abbreviate<double>(value);
}

std::string ExtensionMethods::ToRoundedText(float value) {
    return Abbreviate(value);
}

int ExtensionMethods::RoundToInt(float value, int maxValue) {
    // Comparing first keeps large values out of the conversion to int. The default limit becomes
    // 2^31 as a float, and the next float below that still fits an int.
    return value < static_cast<float>(maxValue) ? Engine::RoundToInt(value) : maxValue;
}

float ExtensionMethods::Remap(float value, float from1, float to1, float from2, float to2) {
    // 15 in 0 to 10 is a fraction of 1.5, which in 100 to 200 gives 250. `from1` and `to1` must
    // differ, as their difference is the divisor.
    return LerpUnclamped(from2, to2, (value - from1) / (to1 - from1));
}

float ExtensionMethods::FindClosest(std::span<const float> numbers, float target, int& index) {
    index = -1;
    float best = std::numeric_limits<float>::infinity();
    for (int i = 0; i < std::ssize(numbers); ++i) {
        // The strict comparison keeps the earlier of two equals: for 1 and 3 with a target of 2,
        // index 0 wins. A NaN is never chosen.
        if (const float distance = std::abs(numbers[i] - target); distance < best) {
            best = distance;
            index = i;
        }
    }
    return index < 0 ? 0 : numbers[index];
}

DateTime ExtensionMethods::ToDateTime(std::int64_t unixSeconds) {
    return Clock::ToLocal(DateTime::FromUnixSeconds(unixSeconds));
}
