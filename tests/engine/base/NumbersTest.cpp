/*
 * Checks the small numeric helpers at the inputs where a plain formula goes wrong: halves, NaN,
 * values out of range, equal ends and steps that overshoot. Each test calls free functions with
 * constants and keeps no state.
 */
#include "engine/base/Numbers.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/base/Color.h"
#include "engine/base/Quaternion.h"

using namespace Engine;

// Checked while compiling, so a Quaternion that became Blendable would stop the build before any
// test ran.
static_assert(!Blendable<Quaternion>, "Blending a rotation part by part would also scale it");

TEST(Numbers, ConvertsEveryRealToAnInteger) {
    constexpr int most = std::numeric_limits<int>::max();
    constexpr int least = std::numeric_limits<int>::min();
    // Rounding sends halves to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. NaN gives 0 and
    // values out of range stop at the nearest limit, since a bare C++ cast is undefined for both.
    const struct {
        double value;
        int truncated, rounded, floor, ceil;
    } cases[] = {
        {2.5, 2, 2, 2, 3},
        {3.5, 3, 4, 3, 4},
        {-2.5, -2, -2, -3, -2},
        {-0.5, 0, 0, -1, 0},
        {NAN, 0, 0, 0, 0},
        {2147483647.5, most, most, most, most},
        {INFINITY, most, most, most, most},
        {-3e9, least, least, least, least},
    };
    for (const auto& [value, truncated, rounded, floor, ceil] : cases) {
        EXPECT_EQ(TruncateToInt(value), truncated) << value;
        EXPECT_EQ(RoundToInt(value), rounded) << value;
        EXPECT_EQ(FloorToInt(value), floor) << value;
        EXPECT_EQ(CeilToInt(value), ceil) << value;
    }
    EXPECT_EQ(RoundToInt64(3'000'000'000.5), 3'000'000'000);
    // 2^63 is one more than the largest int64.
    EXPECT_EQ(TruncateToInt64(0x1p63), std::numeric_limits<std::int64_t>::max());
}

TEST(Numbers, BlendsStayBetweenTheirEndsAndReachThem) {
    // In float, 1e8 + (0.1 - 1e8) comes to 0, so the plain formula would miss the end.
    EXPECT_EQ(Lerp(1e8f, 0.1f, 1), 0.1f);
    EXPECT_EQ(Lerp(2, 4, -1), 2);
    // A NaN blend factor counts as 0 and gives the start.
    EXPECT_EQ(Lerp(Vector2(1, 2), Vector2(3, 4), NAN), Vector2(1, 2));
    EXPECT_EQ(Lerp(Color::Black(), Color::White(), 0.5f), (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(LerpUnclamped(Vector3(0), Vector3(2), 1.5f), Vector3(3));

    EXPECT_EQ(InverseLerp(10, 2, 4), 0.75f);
    EXPECT_EQ(InverseLerp(0, 1, 7), 1);
    // Equal ends would divide by zero; the answer is 0.
    EXPECT_EQ(InverseLerp(3, 3, 7), 0);
}

TEST(Numbers, MovesTowardsATargetWithoutPassingIt) {
    EXPECT_EQ(MoveTowards(5, 1, 1.5f), 3.5f);
    EXPECT_EQ(MoveTowards(5, 1, 9), 1);
    EXPECT_EQ(MoveTowards(Vector3(0), Vector3(0, 6, 8), 5), Vector3(0, 3, 4));
    // Already at the target there is no direction to move in, so even a negative step must leave
    // the value alone.
    EXPECT_EQ(MoveTowards(Vector2(1), Vector2(1), -1), Vector2(1));
}

TEST(Numbers, PingPongSwingsBetweenZeroAndItsLength) {
    // With length 2 a full swing takes 4: 2.5 is on the way back at 4 - 2.5 = 1.5, and negative
    // times mirror positive ones.
    const struct {
        float time, expected;
    } cases[] = {{0, 0}, {2, 2}, {2.5f, 1.5f}, {4.5f, 0.5f}, {-1, 1}};
    for (const auto& [time, expected] : cases) {
        EXPECT_EQ(PingPong(time, 2), expected) << time;
    }
}

TEST(Numbers, ApproximateEqualityIsRelative) {
    EXPECT_TRUE(Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_TRUE(Approximately(0, 0));
    // No absolute tolerance is added, so nothing but zero itself is close to zero.
    EXPECT_FALSE(Approximately(0, 1e-20f));
    EXPECT_FALSE(Approximately(1, 1.00001f));
}
