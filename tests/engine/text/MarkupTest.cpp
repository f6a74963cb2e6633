/*
 * Checks how marked-up text is parsed into a flat list of items, each a character or a picture
 * with its own size and rise. Spell turns such a list back into a string, so an expectation is one
 * readable line. The tests go from well-formed tags, through text that must pass unchanged, to
 * random jumbles that must still give finite numbers.
 */
#include "engine/text/Markup.h"

#include <cmath>
#include <random>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/base/Utf8.h"

using namespace Engine;

namespace {

/// Pictures in brackets, and each change of size or rise, at a font size of 40, in braces.
std::string Spell(const std::vector<TextItem>& items) {
    std::string spelt;
    TextItem previous;
    for (const TextItem& item : items) {
        // The first item is compared with a default TextItem, so text that opens at the normal
        // size and rise gets no braces.
        if (item.size != previous.size || item.rise != previous.rise) {
            spelt += fmt::format("{{{},{}}}", item.size.At(40), item.rise.At(40));
        }
        const std::string sprite =
            item.spriteIndex >= 0 ? fmt::format("#{}", item.spriteIndex) : item.spriteName;
        spelt += item.IsSprite() ? "[" + sprite + "]" : Utf8::Encode(item.character);
        previous = item;
    }
    return spelt;
}

TEST(Markup, ReadsSpritesSizesAndOffsets) {
    // Relative sizes are reckoned from the font size of 40, not from the enclosing tag: 50% inside
    // +4 is 20, not 22. A closing tag brings back the enclosing value, and one too many vanishes.
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"20<sprite=0>", "20[#0]"},
        {"<sprite name=coin><SPRITE name=\"big gem\">", "[coin][big gem]"},
        {"5<sprite name=>", "5"},
        {"9 <size=28><voffset=0><sprite name=gem>", "9 {28,0}[gem]"},
        {"<size=+4>a<size=50%>b</size>c</size>d</size>e", "{44,0}a{20,0}b{44,0}c{40,0}de"},
        {"<size=-4>a<size=1.5em>b", "{36,0}a{60,0}b"},
        {"<voffset=-6>a<voffset=0.5em>b</voffset></voffset>c", "{40,-6}a{40,20}b{40,0}c"},
        {"a<<sprite=1>>", "a<[#1]>"},
        {"<sprite name=a<sprite=2>", "<sprite name=a[#2]"},
        {"\xC3<size=2>\xFF", "\uFFFD{2,0}\uFFFD"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(Spell(ParseRichText(text)), expected) << text;
    }
}

TEST(Markup, LeavesWhatIsNoTagAsItIsWritten) {
    for (const char* text :
         {"", "<", "<>", "1 < 2 > 0", "I <3 you", "<size=28", "<blink>é</blink>", "<size=>", "<size=big>",
          "<size=nan>", "<size=inf>", "<size=99999999>", "<size=3pt>", "<sprite=>", "<sprite=-1>",
          "<sprite=99999999999>", "<sprite=1x>"}) {
        EXPECT_EQ(Spell(ParseRichText(text)), text);
    }
    EXPECT_EQ(Spell(ParsePlainText("<size=9><sprite=0>")), "<size=9><sprite=0>");
}

TEST(Markup, GivesFiniteMeasuresForAnyJumbleOfTags) {
    const char* scraps[] = {
        "<", ">", "<size=", "<voffset=", "<sprite=", "<sprite name=", "</size>", "\"",   "-",    "+",
        "9", ".", "e9",     "%",         "em",       "inf",           " ",       "\xE2", "\x80", "é"};
    // The fixed seed gives the same jumbles on each run, so a failure can be repeated.
    std::mt19937 random(1);
    for (int round = 0; round < 5000; ++round) {
        std::string text;
        while (random() % 16 != 0) {
            text += scraps[random() % std::size(scraps)];
        }
        for (const TextItem& item : ParseRichText(text)) {
            // An infinite or NaN part spoils the sum, so one check covers both size and rise.
            ASSERT_TRUE(std::isfinite(item.size.At(40) + item.rise.At(40))) << text;
        }
    }
}

}  // namespace
