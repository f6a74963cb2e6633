/*
 * Checks decoding, encoding, cutting and upper-casing of UTF-8, where one character takes one to
 * four bytes. Broken input never fails: it yields replacement characters.
 */
#include "engine/base/Utf8.h"

#include <gtest/gtest.h>

using namespace Engine;

TEST(Utf8, CountsAndCutsByCharacter) {
    // These characters take 1, 2, 3 and 4 bytes, so a count of bytes would give 10 and not 4.
    const std::string text = "aé€🙂";
    EXPECT_EQ(Utf8::Decode(text), U"aé€🙂");
    EXPECT_EQ(Utf8::Encode(U"aé€🙂"), text);
    EXPECT_EQ(Utf8::Length(text), 4);
    EXPECT_EQ(Utf8::Left(text, 3), "aé€");
    EXPECT_EQ(Utf8::Left(text, 9), text);
    EXPECT_EQ(Utf8::Left(text, -1), "");
}

TEST(Utf8, ReplacesBrokenBytesAndKeepsWhatFollows) {
    // Each byte that cannot be used gives one U+FFFD and decoding resumes at the next byte, so the
    // z survives and a three-byte surrogate gives three marks.
    const struct {
        const char* fault;
        std::string_view bytes;
        std::u32string expected;
    } cases[] = {
        {"stray continuation", "\x80z", U"\uFFFDz"},
        {"cut short by the end", std::string_view("\xE2\x82\xAC", 2), U"\uFFFD\uFFFD"},
        {"cut short by a letter", "\xC3z", U"\uFFFDz"},
        {"overlong slash", "\xC0\xAF", U"\uFFFD\uFFFD"},
        {"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"beyond the last character", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"no such lead", "\xFFz", U"\uFFFDz"},
    };
    for (const auto& [fault, bytes, expected] : cases) {
        EXPECT_EQ(Utf8::Decode(bytes), expected) << fault;
    }
    EXPECT_EQ(Utf8::Encode(char32_t{0x110000}), "\uFFFD");
}

TEST(Utf8, UpperCasesLatinGreekAndCyrillic) {
    // The division sign lies among the small Latin letters but has no capital, and ß stays as it
    // is. Both forms of small sigma become the same capital.
    const struct {
        const char *text, *expected;
    } cases[] = {
        {"az#09{ ÷ß中", "AZ#09{ ÷ß中"}, {"àéñøÿ łódź čšž ığş țș", "ÀÉÑØŸ ŁÓDŹ ČŠŽ IĞŞ ȚȘ"},
        {"nguyễn được", "NGUYỄN ĐƯỢC"}, {"οδυσσέας ώρα", "ΟΔΥΣΣΈΑΣ ΏΡΑ"},
        {"ёж їґ яқ", "ЁЖ ЇҐ ЯҚ"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(Utf8::ToUpper(text), expected);
        // Text already in capitals must come through unchanged.
        EXPECT_EQ(Utf8::ToUpper(expected), expected);
    }
}
