/*
 * Checks how numbers turn into text and text into numbers. Tables of value, format and expected
 * text go through FormatNumber, followed by single calls for other number types, refused formats
 * and cultures, and last come the parsers. The random round trip joins both halves, writing and
 * reading with one culture. The tests share just the constant commaCulture, so their order does
 * not matter.
 */
#include "engine/base/NumberFormat.h"

#include <bit>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/base/Random.h"

using namespace Engine;

namespace {

struct Case {
    double value;
    const char* format;
    const char* expected;
};

const Culture commaCulture{.decimalSeparator = ",", .groupSeparator = ".", .decimalDigits = 0};

}  // namespace

TEST(NumberFormat, WritesStandardFormats) {
    // Halves round away from zero: 2.5 under F0 gives 3, and 0.125 becomes 12.5 and then 13
    // percent. A result of nothing but zeros loses its minus sign, except under R, which must tell
    // -0 from 0.
    const Case cases[] = {
        {100, "", "100"},
        {-2.5, "", "-2.5"},
        {0, "", "0"},
        {-0.0, "", "0"},
        {-0.0, "R", "-0"},
        {0.0001, "", "0.0001"},
        {0.000015, "", "1.5E-05"},
        {1e14, "", "100000000000000"},
        {1e15, "", "1E+15"},
        {1234.5, "G3", "1.23E+03"},
        {9.996, "g3", "10"},
        {1234.5, "F", "1234.50"},
        {2.5, "F0", "3"},
        {-0.004, "F2", "0.00"},
        {-1234567.891, "N1", "-1,234,567.9"},
        {999.995, "n2", "1,000.00"},
        {0.125, "P0", "13 %"},
        {-1234.5, "C", "-¤1,234.50"},
        {9996, "E2", "1.00E+004"},
        {0.05, "e", "5.000000e-002"},
        {NAN, "N1", "NaN"},
        {-INFINITY, "0.0", "-Infinity"},
    };
    for (const auto& [value, format, expected] : cases) {
        EXPECT_EQ(FormatNumber(value, format), expected) << value << " as " << format;
    }
}

TEST(NumberFormat, WritesCustomPatterns) {
    // Two commas before the point divide by a million, so 1250000 becomes 1.25 and then 1.3M.
    // Digits fill placeholders from the right and the first one takes the surplus, hence 12345-67.
    // The section is chosen after rounding: -0.2 rounds to zero and gives nil. An empty second
    // section falls back to the first, with a minus sign.
    const Case cases[] = {
        {0, "#,0", "0"},
        {999, "#,0", "999"},
        {1234566.5, "#,0", "1,234,567"},
        {0.4, "#,0", "0"},
        {12.3, "0.##", "12.3"},
        {12, "0.##", "12"},
        {12.345, "0.##", "12.35"},
        {1.999, "0.##", "2"},
        {0.005, "0.00", "0.01"},
        {0.0009, "0.00", "0.00"},
        {5, "00", "05"},
        {-5, "00", "-05"},
        {123, "00", "123"},
        {0.5, "#.#", ".5"},
        {12.5, ".0", "12.5"},
        {7, "0,000", "0,007"},
        {1250000, "0,,.0M", "1.3M"},
        {0.256, "0.#%", "25.6%"},
        {1234567, "##-##", "12345-67"},
        {3, "'#;'0\\%", "#;3%"},
        {3, "0 'open", "3 open"},
        {4, "Level 0", "Level 4"},
        {12345, "00.0e0", "12.3e3"},
        {2, "+0;(0);nil", "+2"},
        {-2, "+0;(0);nil", "(2)"},
        {-0.2, "+0;(0);nil", "nil"},
        {-2, "0;;nil", "-2"},
    };
    for (const auto& [value, format, expected] : cases) {
        EXPECT_EQ(FormatNumber(value, format), expected) << value << " as " << format;
    }
}

TEST(NumberFormat, KeepsThePrecisionOfEachType) {
    EXPECT_EQ(FormatNumber(0.1f), "0.1");
    // Size alone does not decide the exponent form: 1e7f has one significant digit, while the
    // larger 16777216 needs all eight and stays plain.
    EXPECT_EQ(FormatNumber(1e7f), "1E+07");
    EXPECT_EQ(FormatNumber(16777216.0f), "16777216");
    // The float nearest 1.005 lies slightly below it, so 1.01 shows that rounding starts from the
    // shortest decimal digits and not from the binary value.
    EXPECT_EQ(FormatNumber(1.005f, "0.00"), "1.01");
    // The magnitude of this value does not fit in int64, so negating it before writing would
    // overflow.
    EXPECT_EQ(FormatNumber(std::numeric_limits<std::int64_t>::min(), "N0"), "-9,223,372,036,854,775,808");
    EXPECT_EQ(FormatNumber(std::int64_t{1'000'000'000'000'000'000}), "1000000000000000000");
    // The width counts digits without the sign.
    EXPECT_EQ(FormatNumber(-42, "D4"), "-0042");
    EXPECT_EQ(FormatNumber(42, "x4"), "002a");
    EXPECT_EQ(FormatNumber(-1, "X"), "FFFFFFFF");
    EXPECT_EQ(FormatNumber(Decimal{1250, 2}), "12.50");
    EXPECT_EQ(FormatNumber(Decimal{-1250, 2}, "N0"), "-13");
}

TEST(NumberFormat, RefusesAFormatThatMeansNothingForTheType) {
    EXPECT_THROW(FormatNumber(1.5f, "D2"), FormatError);
    EXPECT_THROW(FormatNumber(1, "Q"), FormatError);
}

TEST(NumberFormat, FollowsTheCulture) {
    EXPECT_EQ(FormatNumber(1234.5f, "N1", commaCulture), "1.234,5");
    EXPECT_EQ(FormatNumber(1234.5f, "N", commaCulture), "1.235");
    // The last group size repeats, so 3 and 2 give 12,34,56,789; a final 0 ends the grouping
    // instead.
    EXPECT_EQ(FormatNumber(123456789, "#,0", {.groupSizes = {3, 2}}), "12,34,56,789");
    EXPECT_EQ(FormatNumber(123456789, "#,0", {.groupSizes = {3, 0}}), "123456,789");
    // With no group sizes nothing is grouped, and a negative digit count acts as zero.
    EXPECT_EQ(FormatNumber(1234, "N", {.groupSizes = {}, .decimalDigits = -3}), "1234");
}

TEST(NumberFormat, EveryFiniteFloatReadsBackBitForBit) {
    RandomSource source(1);
    for (int i = 0; i < 5000; ++i) {
        // Taking the bits at random spreads the values over all exponents and both signs;
        // infinities and NaN are skipped below.
        const auto bits = static_cast<std::uint32_t>(source.NextBits());
        const auto value = std::bit_cast<float>(bits);
        if (std::isfinite(value)) {
            const std::string text = FormatNumber(value, "R", commaCulture);
            // Comparing bits tells -0 from 0, and a failed parse turns into NaN, whose bits match
            // no finite value.
            ASSERT_EQ(std::bit_cast<std::uint32_t>(ParseFloat(text, commaCulture).value_or(NAN)), bits)
                << text;
        }
    }
}

TEST(NumberFormat, ParsesOnlyWholeTextsThatFit) {
    EXPECT_EQ(ParseInt(" +12\n"), 12);
    // A detour through double would lose the final 1, as the number is far above 2^53.
    EXPECT_EQ(ParseLong("-638000000000000001"), -638000000000000001);
    for (const char* text : {"", " ", "+", "+-1", "1 2", "12x", "1.0", "1,000", "0x10", "2147483648"}) {
        EXPECT_EQ(ParseInt(text), std::nullopt) << text;
    }

    EXPECT_EQ(ParseDouble(" -2.5e3 ", Culture::Invariant()), -2500);
    // Here the comma is the decimal separator, so 2.5 is refused and not read as 25; 1e99 is
    // beyond the range of float.
    for (const char* text : {"", ",", "2.5", "1,2,3", "1e", "1e99"}) {
        EXPECT_EQ(ParseFloat(text, commaCulture), std::nullopt) << text;
    }

    EXPECT_EQ(ParseBool("tRUE"), true);
    EXPECT_EQ(ParseBool(" False"), false);
    EXPECT_EQ(ParseBool("1"), std::nullopt);
}
