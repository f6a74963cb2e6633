/*
 * Turns a custom pattern into text in two passes: the pattern is first read into sections of
 * tokens with counts of digit places, then one section is chosen and its tokens are written in
 * order. The counts must be complete before writing starts, because scaling, rounding and padding
 * depend on the whole section. Tokens hold views into the caller's pattern, so it has to outlive
 * them. Signs are settled last, since only the rounded number shows whether the value became zero.
 */
#include "engine/base/NumberPattern.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include <fmt/format.h>

namespace Engine {
namespace {

struct Token {
    enum class Kind { Literal, WholeDigit, Point, FractionDigit, Exponent };

    Kind kind;
    // Set for literals and exponents; digit places and the point leave it empty.
    std::string_view text;
};

/// The pattern for one sign of value.
struct Section {
    std::vector<Token> tokens;
    int wholePlaces = 0;
    // Counted from the first 0 onwards, so "#0##" requires three digits.
    int minWholeDigits = 0;
    int fractionPlaces = 0;
    // Reaches to the last 0, so "0.#0" requires two digits.
    int minFractionDigits = 0;
    // Two for each percent sign outside quotes and not escaped.
    int powerOfTen = 0;
    int trailingCommas = 0;  ///< Since the last place of the whole part.
    bool hasGroups = false;
    bool hasPoint = false;
    bool hasExponent = false;
};

// Cuts up to `count` characters off the front of `text`. A count past the end, npos included,
// takes what is left.
std::string_view Take(std::string_view& text, size_t count) {
    const std::string_view taken = text.substr(0, count);
    text.remove_prefix(taken.size());
    return taken;
}

/// The length of the exponent, such as "E+00", that `pattern` starts with; 0 when there is none.
size_t ExponentLength(std::string_view pattern) {
    // Without at least one zero the letter is no exponent: "E+" yields 0 here and is then read as
    // two literals.
    if (pattern.size() < 2 || (pattern[0] != 'E' && pattern[0] != 'e')) {
        return 0;
    }
    const size_t firstZero = pattern[1] == '+' || pattern[1] == '-' ? 2 : 1;
    const size_t end = std::min(pattern.find_first_not_of('0', firstZero), pattern.size());
    return end > firstZero ? end : 0;
}

void AddDigitPlace(Section& section, bool isRequired) {
    if (section.hasPoint) {
        section.tokens.push_back({Token::Kind::FractionDigit});
        ++section.fractionPlaces;
        if (isRequired) {
            section.minFractionDigits = section.fractionPlaces;
        }
        return;
    }

    section.tokens.push_back({Token::Kind::WholeDigit});
    ++section.wholePlaces;
    if (isRequired || section.minWholeDigits > 0) {
        ++section.minWholeDigits;
    }
    // A comma counts as trailing until another whole digit follows, which turns it into a request
    // for groups. "#,0" therefore groups, "0,," divides by a million, and "0,0," does both,
    // dividing by 1000.
    section.hasGroups |= section.trailingCommas > 0;
    section.trailingCommas = 0;
}

void ReadToken(std::string_view& pattern, Section& section) {
    // Tested before single symbols, or the zeros of "E+00" would be counted as digit places.
    if (const size_t length = ExponentLength(pattern)) {
        section.tokens.push_back({Token::Kind::Exponent, Take(pattern, length)});
        section.hasExponent = true;
        return;
    }

    const std::string_view symbol = Take(pattern, 1);
    if (symbol == "0" || symbol == "#") {
        AddDigitPlace(section, symbol == "0");
    } else if (symbol == ".") {
        if (!section.hasPoint) {
            section.tokens.push_back({Token::Kind::Point});
        }
        section.hasPoint = true;
    } else if (symbol == ",") {
        // A comma before the first whole digit or after the point has no effect.
        section.trailingCommas += section.wholePlaces > 0 && !section.hasPoint ? 1 : 0;
    } else if (symbol == "'" || symbol == "\"") {
        // With no closing quote, find gives npos and the rest of the pattern becomes the literal.
        section.tokens.push_back({Token::Kind::Literal, Take(pattern, pattern.find(symbol))});
        Take(pattern, 1);
    } else {
        section.powerOfTen += symbol == "%" ? 2 : 0;
        section.tokens.push_back({Token::Kind::Literal, symbol == "\\" ? Take(pattern, 1) : symbol});
    }
}

std::vector<Section> ReadSections(std::string_view pattern) {
    // Starts with one section, so even an empty pattern has a section 0 to fall back on.
    std::vector<Section> sections(1);
    while (!pattern.empty()) {
        // Seen only between tokens, so a quoted or escaped semicolon stays literal text.
        if (pattern.front() == ';') {
            pattern.remove_prefix(1);
            sections.emplace_back();
        } else {
            ReadToken(pattern, sections.back());
        }
    }
    return sections;
}

/// Whether a group separator follows the digit that has `digitsAfter` more before the point.
bool EndsGroup(int digitsAfter, const std::vector<int>& sizes) {
    int boundary = 0;
    for (const int size : sizes) {
        if (size <= 0 || digitsAfter < boundary + size) {
            return false;
        }
        boundary += size;
        if (digitsAfter == boundary) {
            return true;
        }
    }
    return !sizes.empty() && (digitsAfter - boundary) % sizes.back() == 0;
}

/// One number, scaled and rounded for one section, and the writing of it without its sign.
class SectionWriter {
public:
    SectionWriter(DecimalDigits number, const Section& section, const Culture& culture)
        : section(section), culture(culture), placesLeft(section.wholePlaces) {
        number.MultiplyByPowerOfTen(section.powerOfTen - 3 * section.trailingCommas);
        if (section.hasExponent) {
            // Rounding comes before the exponent is taken because it can add a digit: under
            // "0.00E+0", 9.996 becomes 10.0, then exponent 1, and is written as 1.00E+1.
            number.RoundToSignificant(section.wholePlaces + section.fractionPlaces);
            exponent = number.IsZero() ? 0 : number.Exponent() + 1 - section.wholePlaces;
            number.MultiplyByPowerOfTen(-exponent);
        } else {
            number.RoundToDecimals(section.fractionPlaces);
        }

        isZero = number.IsZero();
        whole = number.Whole(section.minWholeDigits);
        fraction = number.Fraction(section.minFractionDigits);
        for (const Token& token : section.tokens) {
            Write(token);
        }
    }

    bool IsZero() const { return isZero; }
    const std::string& Text() const { return text; }

private:
    void Write(const Token& token) {
        switch (token.kind) {
            case Token::Kind::Literal:
                text += token.text;
                break;
            case Token::Kind::WholeDigit:
                // Each place writes until only the places to its right remain, which keeps
                // literals in position: 5551234 under "000-0000" gives 555-1234. With 1234 under
                // "00", the first place writes 123 and the second 4.
                WriteWholeDigitsDownTo(--placesLeft);
                break;
            case Token::Kind::Point:
                // Needed for a pattern such as ".00", which has no whole place to write the digits
                // before the point.
                WriteWholeDigitsDownTo(0);
                text += fraction.empty() ? "" : culture.decimalSeparator;
                break;
            case Token::Kind::FractionDigit:
                // An empty fraction adds nothing, so an optional place beyond the last digit
                // disappears.
                text += fraction.substr(0, 1);
                fraction.erase(0, 1);
                break;
            case Token::Kind::Exponent:
                WriteExponent(token.text);
                break;
        }
    }

    // The first place also takes the digits for which the pattern has no room.
    void WriteWholeDigitsDownTo(int count) {
        while (std::ssize(whole) > count) {
            text += whole.front();
            whole.erase(0, 1);
            if (section.hasGroups && EndsGroup(static_cast<int>(whole.size()), culture.groupSizes)) {
                text += culture.groupSeparator;
            }
        }
    }

    void WriteExponent(std::string_view form) {
        // Reading form[1] relies on ExponentLength, which accepts no form shorter than two
        // characters. For exponent 3, "E+00" gives E+03 and "E00" gives E03; a negative exponent
        // shows its sign in either.
        const std::string sign = exponent < 0 ? culture.negativeSign : form[1] == '+' ? "+" : "";
        text += fmt::format("{}{}{:0{}}", form[0], sign, std::abs(exponent), std::ranges::count(form, '0'));
    }

    const Section& section;
    const Culture& culture;
    int placesLeft;
    int exponent = 0;
    bool isZero = false;
    std::string whole;     ///< The digits not yet written.
    std::string fraction;  ///< Likewise.
    std::string text;
};

}  // namespace

// An empty section counts as absent, so -5 under "0;;none" uses the first section with a minus
// sign, while under "0;(0)" it becomes (5).
std::string FormatByPattern(const DecimalDigits& number, std::string_view pattern, const Culture& culture) {
    constexpr size_t negativeSection = 1;
    constexpr size_t zeroSection = 2;
    const std::vector<Section> sections = ReadSections(pattern);
    const auto has = [&](size_t index) { return index < sections.size() && !sections[index].tokens.empty(); };

    const bool usesNegativeSection = number.IsNegative() && has(negativeSection);
    const SectionWriter written(number, sections[usesNegativeSection ? negativeSection : 0], culture);
    // The value is tested after scaling and rounding, then written afresh as a plain zero. Thus
    // 0.4 under "0;(0);none" gives none, and -0.4 under "0;(0)" gives 0, without the parentheses
    // of the section first tried.
    if (written.IsZero()) {
        const DecimalDigits zero(std::int64_t{0});
        return SectionWriter(zero, sections[has(zeroSection) ? zeroSection : 0], culture).Text();
    }

    const bool needsSign = number.IsNegative() && !usesNegativeSection;
    return needsSign ? culture.negativeSign + written.Text() : written.Text();
}

}  // namespace Engine
