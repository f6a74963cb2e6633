/*
 * Checks replacing, splitting, trimming and caseless comparison of UTF-8 strings, mainly with
 * empty input and accented letters.
 */
#include "engine/base/Strings.h"

#include <gmock/gmock.h>

using namespace Engine;

TEST(Strings, ReplacingNeverSearchesItsOwnOutput) {
    EXPECT_EQ(ReplaceAll("{value} of {value}!", "{value}", "<{value}>"), "<{value}> of <{value}>!");
    // An empty pattern would match everywhere, so the text comes back unchanged.
    EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
}

TEST(Strings, SplittingKeepsEmptyPieces) {
    // Four separators make five pieces.
    EXPECT_THAT(Split(",a,,b,", ','), testing::ElementsAre("", "a", "", "b", ""));
    EXPECT_THAT(Split("", ','), testing::ElementsAre(""));
}

TEST(Strings, TrimsAndComparesWithoutCase) {
    EXPECT_EQ(Trim("\t a b \r\n"), "a b");
    EXPECT_TRUE(IsBlank(" \n"));
    EXPECT_TRUE(ContainsIgnoreCase("Grand CAFÉ", "café"));
    // Case is ignored but accents still count.
    EXPECT_FALSE(EqualsIgnoreCase("cafe", "CAFÉ"));
}
