/*
 * Checks how ranges turn values into fractions and back, for numbers and for vectors, and how a
 * progress asset follows a shared range. Numbers outside the range are clamped, whereas a vector
 * off the segment counts as outside and gets fraction 0.
 */
#include "core/data/RangeValue.h"

#include <gtest/gtest.h>

#include "core/RegisterTypes.h"
#include "core/data/RangeProgressSO.h"
#include "support/TestGame.h"

using namespace Engine;

TEST(RangeValue, NumbersAreHeldToTheRangeAndHalvesGoToEven) {
    const RangeFloatValue range(0, 10);
    for (const auto& [value, fraction] : {std::pair{-5.f, 0.f}, {5, 0.5f}, {15, 1}}) {
        EXPECT_EQ(range.CalcInverseLerpValue(value), fraction) << value;
    }
    EXPECT_EQ(range.CalcInterpolatedValue(1.5f), 10);
    EXPECT_FALSE(range.IsOutOfRange(10));
    // Equal bounds have zero length, so the fraction is defined as 0 and not as the result of a
    // division.
    EXPECT_EQ(RangeIntValue(4, 4).CalcInverseLerpValue(9), 0);

    // The exact middles are 2.5, 3.5, 1.5 and -2.5; each tie goes to the even neighbour.
    for (const auto& [max, middle] : {std::pair{5, 2}, {7, 4}, {3, 2}, {-5, -2}}) {
        EXPECT_EQ(RangeIntValue(0, max).CalcInterpolatedValue(0.5f), middle) << max;
    }
    EXPECT_EQ(RangeIntValue(1, 5).ToString(), "RangeIntValue [1, 5]");
}

TEST(RangeValue, AVectorIsInsideOnlyOnTheLineBetweenTheBounds) {
    const RangeVector3Value range({1, 0, 0}, {3, 0, 0});
    // {2, 1, 0} lies beside the segment, {4, 0, 0} and {0, 0, 0} lie on its line but past an end.
    const struct {
        Vector3 point;
        bool isOutside;
        float fraction;
    } cases[] = {{{2, 0, 0}, false, 0.5f}, {{1, 0, 0}, false, 0}, {{3, 0, 0}, false, 1},
                 {{2, 1, 0}, true, 0},     {{4, 0, 0}, true, 0},  {{0, 0, 0}, true, 0}};
    for (const auto& [point, isOutside, fraction] : cases) {
        EXPECT_EQ(range.IsOutOfRange(point), isOutside) << point.x << ", " << point.y;
        EXPECT_EQ(range.CalcInverseLerpValue(point), fraction) << point.x << ", " << point.y;
    }
}

TEST(RangeValue, AProgressSharesItsBoundsAndRefreshesItsFractionOnlyWhenSet) {
    TestGame game(Core::RegisterTypes);
    const auto range = game.Author<RangeIntVariable>("range", "RangeIntVariable: {rangeValue: [2, 6]}");
    const auto asset =
        game.Author<RangeIntProgressSO>("progress", "RangeIntProgressSO: {rangeVariable: range}");
    const auto progress = asset->GetRangeProgress();
    std::vector<std::pair<int, int>> heard;
    progress->onValueChanged.Add(
        {asset, [&](auto change) { heard.emplace_back(change.oldValue, change.newValue); }});

    // The set goes through a second GetRangeProgress call, and the listener added through the
    // first still hears it.
    asset->GetRangeProgress()->SetValue(4);
    // At 4 in [2, 6] the fraction is 2/4. The new maximum makes it 2/8, but neither this nor the
    // notification recomputes it; setting 4 again does, and tells listeners {4, 4}.
    range->SetMaxValue(10);
    progress->NotifyDatasetChanged();
    EXPECT_EQ(progress->InverseLerpValue(), 0.5f);

    progress->SetValue(4);
    EXPECT_EQ(progress->InverseLerpValue(), 0.25f);
    EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{2, 4}, {4, 4}}));
}
