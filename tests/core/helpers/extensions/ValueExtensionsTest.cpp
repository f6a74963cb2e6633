/*
 * Checks the value helpers for numbers, text, colours and weighted picks, mostly through tables of
 * inputs and expected results. They turn arguments into results without a scene; a game is created
 * in the tests that use its clock, its random source or number texts.
 */
#include <gtest/gtest.h>

#include "core/events/LevelEventCode.h"
#include "core/helpers/extensions/ColorExtensions.h"
#include "core/helpers/extensions/NumberExtensions.h"
#include "core/helpers/extensions/TextExtensions.h"
#include "core/helpers/extensions/WeightedPicks.h"
#include "support/TestGame.h"

using namespace ExtensionMethods;
using Engine::Color;

namespace {

constexpr int largestInt = std::numeric_limits<int>::max();

struct Prize : IRandomizable {
    // Left implicit so that a list of plain numbers can build a list of prizes.
    Prize(float weight) : weight(weight) {}

    float Probability() const override { return weight; }
    void SetProbability(float value) override { weight = value; }

    float weight;
};

}  // namespace

// From 10,000 on, the amount is cut to four leading digits and then rounded to two decimals. So
// 12,345 is cut to 12.34K, while 1,005,000 is cut to 1.005 and rounds to 1.01M, and 1,999,999 goes
// through 1.999 to 2M.
TEST(NumberExtensions, AmountsShowTheirFourLeadingDigits) {
    const TestGame game;
    const std::pair<int, const char*> wholes[] = {
        {-5, "0"},
        {0, "0"},
        {9'999, "9,999"},
        {10'000, "10K"},
        {10'999, "10.99K"},
        {12'345, "12.34K"},
        {99'999, "99.99K"},
        {999'999, "999.9K"},
        {1'000'000, "1M"},
        {1'005'000, "1.01M"},
        {1'234'567, "1.23M"},
        {1'999'999, "2M"},
        {999'999'999, "999.9M"},
        {largestInt, "2.15B"},
    };
    for (const auto& [value, expected] : wholes) {
        EXPECT_EQ(ToRoundedText(value), expected) << value;
    }

    const std::pair<float, const char*> fractions[] = {
        {-0.5f, "0"},       {0.4f, "0"},   {9.6f, "10"},      {12'345, "12.34K"},
        {99'999, "99.99K"}, {1e12f, "1T"}, {2.5e15f, "2.5Q"},
    };
    for (const auto& [value, expected] : fractions) {
        EXPECT_EQ(ToRoundedText(value), expected) << value;
    }
}

// Values too large for an int, and NaN, must come out as the maximum, because converting them
// directly is undefined.
TEST(NumberExtensions, RoundingTakesHalvesToEvenAndStopsAtTheMaximum) {
    const struct {
        float value;
        int max, expected;
    } cases[] = {
        {2.5f, 9, 2}, {3.5f, 9, 4}, {-0.5f, 9, 0}, {12, 9, 9}, {NAN, 9, 9}, {3e9f, largestInt, largestInt},
    };
    for (const auto& [value, max, expected] : cases) {
        EXPECT_EQ(RoundToInt(value, max), expected) << value;
    }
}

TEST(NumberExtensions, TheClosestOfATieIsTheEarlier) {
    int index = 0;
    // 1 and 3 are equally far from 2, so the first one met is kept. An empty list returns 0 and
    // sets the index to -1, which tells it apart from a real match.
    EXPECT_EQ(FindClosest(std::vector{9.0f, 1.0f, 3.0f}, 2, index), 1);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(FindClosest({}, 2, index), 0);
    EXPECT_EQ(index, -1);
}

TEST(NumberExtensions, RemapsWithoutClampingAndReadsUnixTimeAsLocal) {
    // 7 lies (7 - 1) / (5 - 1) = 1.5 of the way along, so the result is 10 + 1.5 * 10 = 25, beyond
    // the target range.
    EXPECT_EQ(Remap(7, 1, 5, 10, 20), 25);

    const TestGame game;
    game.clock->SetLocalOffset(Engine::TimeSpan::FromSeconds(7200));
    // One minute after the epoch plus the local offset of two hours is 02:01.
    EXPECT_EQ(ToDateTime(60), Engine::DateTime(1970, 1, 1, 2, 1));
}

TEST(TextExtensions, NamesAreCutByCharacterAndMatchedAsAsked) {
    // The limit counts characters, not bytes: the accented letters take two bytes each in UTF-8. A
    // name of exactly the limit gets no dots.
    EXPECT_EQ(GetNameTruncate("Åsa Öberg", 5), "Åsa Ö...");
    EXPECT_EQ(GetNameTruncate("Åsa", 3), "Åsa");

    EXPECT_TRUE(CaseInsensitiveContains("Truck", "tRU"));
    EXPECT_FALSE(CaseInsensitiveContains("Truck", "tRU", StringComparison::Exact));

    using Quenloft::Events::LevelEventCode;
    EXPECT_EQ(ToEnumOfType<LevelEventCode>("OnLoseLevel"), LevelEventCode::OnLoseLevel);
    // Enum names are matched with case, and an unknown one gives the zero value.
    EXPECT_EQ(ToEnumOfType<LevelEventCode>("onloselevel"), LevelEventCode{});
}

TEST(ColorExtensions, EachTreatsAlphaInItsOwnWay) {
    const Color orange{1, 0.5f, 0, 0.25f};
    // The grey is 0.3 * 1 + 0.59 * 0.5 = 0.595, with alpha kept. Brightening instead sets alpha to
    // 1 and does not limit the channels.
    EXPECT_TRUE(Approximate(ToGrayscale(orange), {0.595f, 0.595f, 0.595f, 0.25f}));
    EXPECT_EQ(ChangeBrightness(orange, 2), (Color{2, 1, 0, 1}));
    EXPECT_TRUE(IsEqualTo(orange, ToTransparent(orange)));
    EXPECT_TRUE(Approximate(orange, ToTransparent(orange), true));
    EXPECT_FALSE(Approximate(orange, ToTransparent(orange), false));
}

TEST(WeightedPicks, OneDrawIsMatchedAgainstRawOrSharedWeights) {
    const TestGame game;
    const std::vector<Prize> raw{0.2f, 0.3f};
    const std::vector shared{std::make_shared<Prize>(2), std::make_shared<Prize>(6)};
    const std::vector<Prize> weightless{0, 0};

    Engine::Random::Seed(5);
    // The twin has the same seed and repeats the helpers' draws, so it must draw as often and in
    // the same order as they do.
    Engine::RandomSource twin(5);
    for (int round = 0; round < 100; ++round) {
        const float draw = twin.Value();
        // Raw weights are used as they are: they add up to 0.5, so a higher draw wins nothing.
        // Shared weights are divided by their sum, 2 / 8 = 0.25.
        EXPECT_EQ(GetRandom(raw), draw <= 0.2f ? &raw[0] : draw <= 0.5f ? &raw[1] : nullptr) << draw;
        EXPECT_EQ(GetRandomRedistribute(shared), shared[twin.Value() <= 0.25f ? 0 : 1]);

        // The pick without weights uses up a draw too, and skipping it here would put the twin out
        // of step.
        twin.Value();
        EXPECT_EQ(GetRandomRedistribute(weightless), nullptr);
    }
}
