/*
 * Formats numbers by reducing the standard formats to patterns for FormatByPattern, and reads
 * numbers with std::from_chars. Integers, reals and Decimals become DecimalDigits and meet in
 * FormatDigits; what belongs to one kind, such as D and X for integers or NaN for reals, is dealt
 * with before that. Parsing real numbers first swaps the culture's separator and sign for the
 * plain ones. Text that is not a number from end to end gives none.
 */
#include "engine/base/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <type_traits>

#include <fmt/format.h>

#include "engine/base/DecimalDigits.h"
#include "engine/base/NumberPattern.h"
#include "engine/base/Strings.h"

namespace Engine {
namespace {

constexpr int maxPrecision = 99;

// Up to so many digits before the point, the general format writes a number without an exponent.
constexpr int plainFloatDigits = 7;
constexpr int plainDoubleDigits = 15;
// An int64 has at most 19 digits, so without a precision no integer is written with an exponent.
constexpr int plainIntegerDigits = 19;
// 0.0001 is still written plainly, 0.00001 with an exponent.
constexpr int leastPlainExponent = -4;

struct StandardFormat {
    char letter = 'G';  ///< The capital form.
    bool isLowerCase = false;
    std::optional<int> precision;
};

/// None for a custom pattern.
std::optional<StandardFormat> ReadStandardFormat(std::string_view format) {
    if (format.empty()) {
        return StandardFormat{};
    }

    const bool isLowerCase = format[0] >= 'a' && format[0] <= 'z';
    const char letter = isLowerCase ? static_cast<char>(format[0] - 'a' + 'A') : format[0];
    const std::string_view precision = format.substr(1);
    // At most two digits may follow the letter: "N2" is a standard format, while "N100" and "0.00"
    // are custom patterns.
    const bool hasPrecisionForm =
        precision.size() <= 2 && precision.find_first_not_of("0123456789") == format.npos;
    if (letter < 'A' || letter > 'Z' || !hasPrecisionForm) {
        return std::nullopt;
    }
    // A letter alone leaves the precision empty, because ParseInt finds no number in an empty
    // text.
    return StandardFormat{letter, isLowerCase, ParseInt(precision)};
}

/// The end of a pattern that shows exactly `count` decimals.
std::string Decimals(int count) {
    // The clamp turns negative counts into no decimals. FormatGeneral asks for -2 with 1200, which
    // has two significant digits and the exponent 3.
    return "." + std::string(std::clamp(count, 0, maxPrecision), '0');
}

std::string FormatGeneral(DecimalDigits number, StandardFormat format, int plainDigits,
                          const Culture& culture) {
    // A missing precision compares as less than 0, so both "G" and "G0" keep the full number. R
    // ignores a precision.
    if (format.letter == 'G' && format.precision > 0) {
        plainDigits = *format.precision;
        number.RoundToSignificant(plainDigits);
    }

    // Read after rounding, which can raise it: 999.6 in "G3" becomes 1000 with exponent 3, and is
    // therefore written with an exponent.
    const int exponent = number.Exponent();
    const int decimals = number.SignificantCount() - 1;
    // The maximum keeps a number plain while its own digits reach the units. The float 16777216
    // has eight digits and stays plain, but 10000000 has one significant digit and gets an
    // exponent.
    if (exponent >= leastPlainExponent && exponent < std::max(plainDigits, number.SignificantCount())) {
        return FormatByPattern(number, "0" + Decimals(decimals - exponent), culture);
    }
    return FormatByPattern(number, "0" + Decimals(decimals) + (format.isLowerCase ? "e+00" : "E+00"),
                           culture);
}

std::string FormatCurrency(const DecimalDigits& number, int decimals, const Culture& culture) {
    std::string text = FormatByPattern(number, "#,0" + Decimals(decimals), culture);
    // The prefix goes behind the sign, so "-5.00" becomes "-¤5.00".
    const size_t signSize = text.starts_with(culture.negativeSign) ? culture.negativeSign.size() : 0;
    return text.insert(signSize, culture.currencyPrefix) + culture.currencySuffix;
}

std::string FormatDigits(DecimalDigits number, std::string_view format, int plainDigits,
                         const Culture& culture) {
    const std::optional<StandardFormat> standard = ReadStandardFormat(format);
    if (!standard) {
        return FormatByPattern(number, format, culture);
    }

    // Used by F, N and P. C and E choose their own default, and G works from the digits.
    const std::string decimals = Decimals(standard->precision.value_or(culture.decimalDigits));
    switch (standard->letter) {
        case 'G':
        case 'R':
            return FormatGeneral(number, *standard, plainDigits, culture);
        case 'F':
            return FormatByPattern(number, "0" + decimals, culture);
        case 'N':
            return FormatByPattern(number, "#,0" + decimals, culture);
        case 'P':
            // Moves the point in this function's own copy, so 0.125 becomes exactly 12.5.
            number.MultiplyByPowerOfTen(2);
            return FormatByPattern(number, "#,0" + decimals, culture) + culture.percentSuffix;
        case 'C':
            return FormatCurrency(number, standard->precision.value_or(culture.currencyDecimalDigits),
                                  culture);
        case 'E':
            // format[0] keeps the E in the case it was given. The exponent has at least three
            // digits here, against two in the general format.
            return FormatByPattern(
                number, "0" + Decimals(standard->precision.value_or(6)) + format[0] + "+000", culture);
        default:
            // D and X end up here for anything but an integer.
            throw FormatError(fmt::format("\"{}\" is not a format for this kind of number", format));
    }
}

template <class Integer>
std::string FormatInteger(Integer value, std::string_view format, const Culture& culture) {
    const DecimalDigits number(std::int64_t{value});
    // A custom pattern counts as G here, passes both tests below and is read again in
    // FormatDigits.
    const StandardFormat standard = ReadStandardFormat(format).value_or(StandardFormat{});
    const int width = std::max(standard.precision.value_or(1), 1);

    if (standard.letter == 'D') {
        return FormatByPattern(number, std::string(width, '0'), culture);
    }
    if (standard.letter == 'X') {
        // The unsigned type of the same width shows the two's complement: -1 as an int gives
        // FFFFFFFF.
        const auto bits = static_cast<std::make_unsigned_t<Integer>>(value);
        return standard.isLowerCase ? fmt::format("{:0{}x}", bits, width)
                                    : fmt::format("{:0{}X}", bits, width);
    }
    return FormatDigits(number, format, plainIntegerDigits, culture);
}

template <class Real>
std::string FormatReal(Real value, std::string_view format, int plainDigits, const Culture& culture) {
    // NaN and infinity must be sorted out first, because DecimalDigits takes finite numbers only.
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? culture.negativeSign + "Infinity" : "Infinity";
    }
    // DecimalDigits never reports zero as negative, so the sign that the round-trip format keeps
    // is added here.
    if (value == 0 && std::signbit(value) && (format == "R" || format == "r")) {
        return culture.negativeSign + "0";
    }
    return FormatDigits(DecimalDigits(value), format, plainDigits, culture);
}

template <class Number>
std::optional<Number> ParseInvariant(std::string_view text) {
    text = Trim(text);
    // std::from_chars accepts no plus sign. In "+-5" the plus stays, so that the text is refused
    // instead of read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }

    Number value{};
    const char* begin = text.data();
    const char* end = begin + text.size();
    const auto [stop, error] = std::from_chars(begin, end, value);
    // Refuses trailing characters, as in "12abc", and values too large for the type.
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

template <class Real>
std::optional<Real> ParseReal(std::string_view text, const Culture& culture) {
    // Where the decimal separator is a comma, a point may well separate groups, and "1.234" must
    // not pass as a little over one.
    if (culture.decimalSeparator != "." && Contains(text, ".")) {
        return std::nullopt;
    }
    const std::string withPoint = ReplaceAll(text, culture.decimalSeparator, ".");
    // Replaces the sign wherever it stands, so that the one in an exponent is understood too.
    // Group separators are not removed, so "1,234" gives none in the invariant culture.
    return ParseInvariant<Real>(ReplaceAll(withPoint, culture.negativeSign, "-"));
}

}  // namespace

std::string FormatNumber(int value, std::string_view format, const Culture& culture) {
    return FormatInteger(value, format, culture);
}

std::string FormatNumber(std::int64_t value, std::string_view format, const Culture& culture) {
    return FormatInteger(value, format, culture);
}

std::string FormatNumber(float value, std::string_view format, const Culture& culture) {
    return FormatReal(value, format, plainFloatDigits, culture);
}

std::string FormatNumber(double value, std::string_view format, const Culture& culture) {
    return FormatReal(value, format, plainDoubleDigits, culture);
}

std::string FormatNumber(Decimal value, std::string_view format, const Culture& culture) {
    DecimalDigits number(value.units);
    // 1250 units with 2 places are 12.50.
    number.MultiplyByPowerOfTen(-value.places);
    if (format.empty() || format == "G" || format == "g") {
        // DecimalDigits has dropped the zeros at the end, so the pattern asks for all places
        // again: "12.50" rather than "12.5".
        return FormatByPattern(number, "0" + Decimals(value.places), culture);
    }
    return FormatDigits(number, format, plainIntegerDigits, culture);
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseInvariant<int>(text);
}

std::optional<std::int64_t> ParseLong(std::string_view text) {
    return ParseInvariant<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text, const Culture& culture) {
    return ParseReal<float>(text, culture);
}

std::optional<double> ParseDouble(std::string_view text, const Culture& culture) {
    return ParseReal<double>(text, culture);
}

std::optional<bool> ParseBool(std::string_view text) {
    // Case and surrounding blanks do not matter, but "1" and "0" give none.
    if (EqualsIgnoreCase(Trim(text), "true")) {
        return true;
    }
    if (EqualsIgnoreCase(Trim(text), "false")) {
        return false;
    }
    return std::nullopt;
}

}  // namespace Engine
