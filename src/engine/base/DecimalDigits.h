#pragma once

#include <cstdint>
#include <string>

namespace Engine {

/// A finite number as a row of decimal digits, so that formatting can round and scale it exactly.
class DecimalDigits {
public:
    explicit DecimalDigits(std::int64_t value);
    /// The fewest digits that read back as `value`.
    explicit DecimalDigits(float value);
    explicit DecimalDigits(double value);

    bool IsZero() const { return digits.empty(); }
    bool IsNegative() const { return isNegative && !IsZero(); }
    int SignificantCount() const { return static_cast<int>(digits.size()); }
    /// The power of ten of the first digit; 0 for zero.
    int Exponent() const { return IsZero() ? 0 : point - 1; }

    /// The digits before the point, padded with zeros to `minCount`.
    std::string Whole(int minCount) const;
    /// The digits after the point, padded with zeros to `minCount`.
    std::string Fraction(int minCount) const;

    void MultiplyByPowerOfTen(int power) { point += power; }

    // Both take halves away from zero.
    void RoundToDecimals(int count) { RoundToSignificant(point + count); }
    void RoundToSignificant(int count);

private:
    void ReadScientific(const char* first, const char* last);
    void DropTrailingZeros();

    std::string digits;  ///< Without leading or trailing zeros.
    int point = 0;       ///< How many places stand before the point; may lie outside the digits.
    bool isNegative = false;
};

}  // namespace Engine
