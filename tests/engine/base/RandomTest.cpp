/*
 * Pins the generator's exact output for given seeds, then checks by counting that its ranges and
 * shapes are filled evenly. Random draws from one shared source that Seed restarts, while a
 * RandomSource object has a sequence of its own.
 */
#include "engine/base/Random.h"

#include <limits>
#include <map>

#include <gtest/gtest.h>

using namespace Engine;

// Recorded games depend on these very numbers.
TEST(Random, ASeedAlwaysGivesTheSameNumbers) {
    EXPECT_EQ(RandomSource(0).NextBits(), 0xE220A8397B1DCDAF);

    // Seeding anew must drop all trace of the earlier seed and draw.
    Random::Seed(5);
    Random::Value();
    Random::Seed(0);
    // The first draw for seed 0, shown above, leaves 535 when divided by 1000.
    EXPECT_EQ(Random::Range(0, 1000), 535);
    // The divisor is 2^24 - 1, so the largest 24-bit draw gives exactly 1.
    EXPECT_EQ(Random::Value(), 0x6E789E / 16777215.0f);
}

TEST(Random, IntegerRangesAreEvenAndLeaveOutTheirEnd) {
    // The first bound can be drawn and the second cannot, even when they are reversed: 3 to 1
    // gives 3 and 2. Equal bounds give that one value.
    const struct {
        int min, max;
        std::vector<int> expected;
    } cases[] = {
        {-1, 2, {-1, 0, 1}},
        {5, 5, {5}},
        {3, 1, {2, 3}},
    };
    for (const auto& [min, max, expected] : cases) {
        std::map<int, int> counts;
        for (int i = 0; i < 3000; ++i) {
            ++counts[Random::Range(min, max)];
        }
        // The size is compared first, because counts[value] below adds any missing key.
        EXPECT_EQ(counts.size(), expected.size()) << min << " to " << max;
        for (const int value : expected) {
            // For three values the standard deviation is about 26, so 100 leaves ample room for
            // chance.
            EXPECT_NEAR(counts[value], 3000.0 / expected.size(), 100) << min << " to " << max;
        }
    }

    constexpr int most = std::numeric_limits<int>::max();
    // The width of this range, 2^32 - 1, does not fit in an int.
    EXPECT_NE(Random::Range(-most - 1, most), Random::Range(-most - 1, most));
}

TEST(Random, RealDrawsFillTheirShapeEvenly) {
    RandomSource source(7);
    int inLowQuarter = 0;
    int inInnerCircle = 0;
    Vector3 directionSum;
    for (int i = 0; i < 4000; ++i) {
        const float value = source.Range(6.0f, 2.0f);
        ASSERT_TRUE(value >= 2 && value <= 6) << value;
        inLowQuarter += value < 3 ? 1 : 0;

        const float radius = glm::length(source.InsideUnitCircle());
        ASSERT_LE(radius, 1);
        // Half the radius encloses a quarter of the area, hence 1000 of 4000; drawing the radius
        // itself evenly would give about 2000.
        inInnerCircle += radius < 0.5f ? 1 : 0;

        const Vector3 direction = source.OnUnitSphere();
        ASSERT_NEAR(glm::length(direction), 1, 1e-5);
        directionSum += direction;
    }
    EXPECT_NEAR(inLowQuarter, 1000, 100);
    EXPECT_NEAR(inInnerCircle, 1000, 100);
    // Even directions largely cancel out: the sum of 4000 unit steps is typically about 63 long.
    EXPECT_LT(glm::length(directionSum), 200);
}
