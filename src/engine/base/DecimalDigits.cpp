/*
 * Holds a number as digits, a point position and a sign: 1234.5 is "12345" with point 4, and 0.05
 * is "5" with point -1. Zero is the empty string, whatever its point. Scaling moves only the
 * point, while rounding cuts the digits and may carry into the point.
 */
#include "engine/base/DecimalDigits.h"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace Engine {

DecimalDigits::DecimalDigits(std::int64_t value) : digits(std::to_string(value)), isNegative(value < 0) {
    std::erase(digits, '-');
    // Must be counted before the zeros go: 1200 becomes "12" with point 4.
    point = SignificantCount();
    DropTrailingZeros();
}

DecimalDigits::DecimalDigits(float value) {
    char text[32];
    ReadScientific(text, std::to_chars(text, std::end(text), value, std::chars_format::scientific).ptr);
}

DecimalDigits::DecimalDigits(double value) {
    char text[32];
    ReadScientific(text, std::to_chars(text, std::end(text), value, std::chars_format::scientific).ptr);
}

void DecimalDigits::ReadScientific(const char* first, const char* last) {
    const char* mark = std::find(first, last, 'e');
    std::copy_if(first, mark, std::back_inserter(digits), [](char c) { return c != '-' && c != '.'; });
    // Scientific form has one digit before its point, hence the 1: "1.25e+03" gives point 4.
    point = std::stoi(std::string(mark + 1, last)) + 1;
    isNegative = *first == '-';
    DropTrailingZeros();
}

std::string DecimalDigits::Whole(int minCount) const {
    const int count = IsZero() ? 0 : std::max(point, 0);
    std::string whole = digits;
    // Cuts or pads as needed: "12345" with point 4 gives "1234", "12" gives "1200".
    whole.resize(count, '0');
    return std::string(std::max(minCount - count, 0), '0') + whole;
}

std::string DecimalDigits::Fraction(int minCount) const {
    std::string fraction;
    if (!IsZero() && point < SignificantCount()) {
        fraction = point < 0 ? std::string(-point, '0') + digits : digits.substr(point);
    }
    fraction.resize(std::max(static_cast<int>(fraction.size()), minCount), '0');
    return fraction;
}

void DecimalDigits::RoundToSignificant(int count) {
    if (count >= SignificantCount()) {
        return;
    }

    // With a count of 0 the first digit decides, so 0.7 can round to 1. A negative count always
    // gives zero.
    const bool roundsUp = count >= 0 && digits[count] >= '5';
    digits.resize(std::max(count, 0));
    if (!roundsUp) {
        DropTrailingZeros();
        return;
    }

    // Nines at the end turn to zeros and are dropped, and the digit before them goes up: "129"
    // becomes "13". If all were nines, as in 9.96 cut to "99", a single 1 remains one place
    // higher, which is 10.
    digits.erase(digits.find_last_not_of('9') + 1);
    if (digits.empty()) {
        digits = "1";
        ++point;
    } else {
        ++digits.back();
    }
}

void DecimalDigits::DropTrailingZeros() {
    digits.erase(digits.find_last_not_of('0') + 1);
}

}  // namespace Engine
