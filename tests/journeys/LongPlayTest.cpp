#include <gmock/gmock.h>

#include "playtest/Soak.h"

using namespace Playtest;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

/// Enough rounds after the warm-up for a leak of one object a round to show; `playtest soak` plays hundreds.
constexpr int rounds = soakWarmUp + 25;

/// The real game played by the pointer, round after round, with what lives counted after each.
void ExpectSteady(SoakRound round) {
    Driver driver;
    PrepareSoak(driver, round);
    const std::vector<LiveCounts> counts = PlayRounds(driver, round, rounds);

    EXPECT_THAT(Unsteady(counts, soakWarmUp, soakHeapTolerance), IsEmpty());
    // The counts see what there is: a scene of play has listeners on the bus and objects.
    EXPECT_GT(counts.back().listeners, 0);
    EXPECT_GT(counts.back().objects, 0);
    EXPECT_EQ(driver.ErrorCount(), 0);
}

}  // namespace

TEST(LongPlay, RestartsOfALevelLeaveNothingBehind) {
    ExpectSteady(SoakRound::Restart);
}

TEST(LongPlay, VisitsHomeLeaveNothingBehind) {
    ExpectSteady(SoakRound::HomeVisit);
}

TEST(LongPlay, PackOpeningsLeaveNothingBehind) {
    ExpectSteady(SoakRound::PackOpening);
}

TEST(LongPlay, TellsWhatGrowsOrChangesAfterTheWarmUp) {
    const auto counts = [](std::vector<int> objects, std::vector<std::size_t> heapKb) {
        std::vector<LiveCounts> all;
        all.reserve(objects.size());
        for (size_t round = 0; round < objects.size(); ++round) {
            all.push_back({.objects = objects[round], .heapBytes = heapKb[round] * 1024});
        }
        return all;
    };
    const struct {
        std::vector<int> objects;
        std::vector<std::size_t> heapKb;
        size_t faults;
    } cases[] = {
        {{50, 90, 100, 100, 100}, {10, 900, 1000, 1000, 1000}, 0},
        {{50, 90, 100, 101, 102}, {10, 900, 1000, 1000, 1000}, 2},
        {{50, 90, 100, 99, 100}, {10, 900, 1000, 1000, 1000}, 1},
        {{50, 90, 100, 100, 100}, {10, 900, 1000, 1400, 1600}, 1},
        {{50, 90, 100, 100, 100}, {10, 900, 1000, 700, 800}, 0},
    };
    for (const auto& [objects, heapKb, faults] : cases) {
        EXPECT_THAT(Unsteady(counts(objects, heapKb), 2, std::size_t{512} * 1024), SizeIs(faults))
            << testing::PrintToString(objects) << testing::PrintToString(heapKb);
    }
}
