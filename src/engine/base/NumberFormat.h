#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Culture.h"
#include "engine/base/FormatError.h"

namespace Engine {

/// An exact decimal fraction: {1250, 2} is 12.50.
struct Decimal {
    std::int64_t units = 0;
    std::uint8_t places = 0;
};

/// Writes a number in a standard or a custom format; one that makes no sense is a FormatError.
///
/// A standard format is one letter with an optional precision of up to two digits:
///
///     (empty), G   general: the shortest text that reads back the same   1234.5, 1E-05
///     R            the same, and keeps the sign of a negative zero
///     F1, N1       fixed point, without and with groups                  1234.5, 1,234.5
///     P0, C        percent, currency                                     50 %, ¤1,234.50
///     E2           exponent                                              1.23E+003
///     D4, X4       padded decimal and hexadecimal, for integers only     0042, 002A
///
/// Anything else is a custom pattern such as "#,0" or "0.##": see NumberPattern.h.
///
/// Rounding works on the shortest decimal text of the value and takes halves away from zero. A value that
/// rounds to zero shows no sign.
std::string FormatNumber(int value, std::string_view format = {},
                         const Culture& culture = Culture::Current());
std::string FormatNumber(std::int64_t value, std::string_view format = {},
                         const Culture& culture = Culture::Current());
std::string FormatNumber(float value, std::string_view format = {},
                         const Culture& culture = Culture::Current());
std::string FormatNumber(double value, std::string_view format = {},
                         const Culture& culture = Culture::Current());
std::string FormatNumber(Decimal value, std::string_view format = {},
                         const Culture& culture = Culture::Current());

// Each of these reads the whole text, allows white space around it and a sign before a number, and gives
// none for anything else, a number out of range included. Group separators are refused, so that "2.5" is
// never taken for 25 where the point groups thousands.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text, const Culture& culture);
std::optional<double> ParseDouble(std::string_view text, const Culture& culture);
/// "true" or "false" in any letter case.
std::optional<bool> ParseBool(std::string_view text);

}  // namespace Engine
