/*
 * Checks how the leaderboard ranks players, lets bots fight for the time away, announces milestone
 * ranks and keeps its record. Each test fills the player list with Join, which must come before
 * the ranking is first read, then drives the board and reads back points, names or bus events. In
 * the default arena a fight brings one point whether won or lost, so a bot's gain equals its
 * number of fights. Ranks count from zero. Tests that need a fresh board or a stored record
 * relaunch the game between steps.
 */
#include "competition/leaderboard/LeaderboardManagerSO.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include <gmock/gmock.h>

#include "competition/leaderboard/LeaderboardEventCode.h"
#include "competition/leaderboard/LeaderboardFixture.h"
#include "engine/content/Json.h"
#include "engine/services/Clock.h"
#include "engine/storage/SaveFiles.h"
#include "meta/BusLog.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

// NaN compares false with everything, itself included, so a plain comparison of points gives a
// sort no consistent order.
constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();
constexpr float infinity = std::numeric_limits<float>::infinity();

// The file name has to match the saveFileName that the fixture authors, so that these tests read
// and write the board's own record.
const SaveSettings fileSettings{"leaderboard", EncryptionType::None, ""};

class LeaderboardManagerSOTest : public LeaderboardFixture {
protected:
    /// The milestone ranks that the bus has heard of.
    static std::vector<int> Milestones(const BusLog& log) {
        std::vector<int> ranks;
        ranks.reserve(log.raises.size());
        for (const Payload& payload : log.raises) {
            ranks.push_back(payload[0].Get<int>());
        }
        return ranks;
    }
};

}  // namespace

TEST_F(LeaderboardManagerSOTest, RanksEveryPlayerByPointsHighestFirstAndKeepsTheListUntilItSortsAgain) {
    // A null entry in the database must be left out of the ranking, not dereferenced.
    Content::Load<TestPlayerList>("players")->Add(nullptr);
    const Players players = Join({30, 50, 10}, 40);

    EXPECT_THAT(RankedNames(), ElementsAre("B1", "Me", "B0", "B2"));
    // Me, with 40 points, is second behind B1 with 50, which is index 1.
    EXPECT_EQ(Board()->PlayerRank(), 1);
    // The same address twice shows that reading the entries does not build a new list.
    EXPECT_EQ(&Board()->Entries(), &Board()->Entries());

    // Players who join the database later are not ranked, and points change the order only on a sort.
    Content::Load<TestPlayerList>("players")->Add(std::make_shared<TestPlayer>("Late", 99));
    // B2 goes from 10 to 60 points, yet stays last until Sort moves it to the top and pushes Me to
    // index 2.
    players[2]->SetTotalNumOfPoints(60);
    EXPECT_THAT(RankedNames(), ElementsAre("B1", "Me", "B0", "B2"));
    Board()->Sort();
    EXPECT_THAT(RankedNames(), ElementsAre("B2", "B1", "Me", "B0"));
    EXPECT_EQ(Board()->PlayerRank(), 2);
}

TEST_F(LeaderboardManagerSOTest, PointsThatAreNoNumberRankBelowAllOthersAndLeaveTheOrderSound) {
    // Enough players that the sort does not fall back on a simple one, with NaN scattered among them.
    const std::vector<float> pattern = {notANumber, 5,          infinity, notANumber, -infinity,  0,
                                        -3,         notANumber, 5,        12.5f,      notANumber, -0.0f};
    std::vector<float> botPoints;
    for (size_t index = 0; index < 60; ++index) {
        const float points = pattern[index % pattern.size()];
        // Adding 0 to 6 varies the finite values, so that there are more than a few equal groups;
        // NaN and the infinities are kept as they are.
        botPoints.push_back(std::isfinite(points) ? points + static_cast<float>(index % 7) : points);
    }
    Join(botPoints, notANumber);

    const auto& entries = Board()->Entries();
    ASSERT_EQ(entries.size(), 61u);
    const auto firstNaN = std::ranges::find_if(
        entries, [](const auto& player) { return std::isnan(player->GetTotalNumOfPoints()); });
    // The pattern of 12 holds four NaN and is repeated five times, which makes 20; the player's
    // own makes 21 of the 61.
    EXPECT_EQ(entries.end() - firstNaN, 21) << "every NaN, and only they, at the end";
    // Stops one short of the first NaN, since each step compares a player with the next one.
    for (auto player = entries.begin(); player + 1 < firstNaN; ++player) {
        EXPECT_GE((*player)->GetTotalNumOfPoints(), (*(player + 1))->GetTotalNumOfPoints());
    }
    EXPECT_EQ(entries.front()->GetTotalNumOfPoints(), infinity);
}

TEST_F(LeaderboardManagerSOTest, TheFirstShowingOnlyStoresTheTime) {
    const Players players = Join({30, 50}, 40);

    Board()->TriggerSimulation();

    // The time stored before was zero. Counted as time away it would have outrun every period and
    // brought the bots twenty fights.
    EXPECT_EQ(Board()->LastOpenTime(), Clock::UnixSeconds());
    EXPECT_EQ(players[0]->GetTotalNumOfPoints(), 30);
    EXPECT_EQ(players[1]->GetTotalNumOfPoints(), 50);
}

TEST_F(LeaderboardManagerSOTest, TheBotsFightTheLastPeriodThatTheTimeAwayHasOutrun) {
    const struct {
        // Seconds between two showings; the negative one stands for a clock that was set back.
        double away;
        float fights;
        // Whether the showing stores the current time as the new start of the count.
        bool restartsTheCount;
    } cases[] = {
        {30, 0, false},  {60, 0, false},  {61, 1, true},         {3600, 1, true},
        {3601, 5, true}, {7200, 5, true}, {2 * 86400, 20, true}, {-100, 0, true},
    };
    const Players players = Join({0, 0}, 0);
    for (const auto& [away, fights, restartsTheCount] : cases) {
        // Starts each case from now, because the clock and the bots' points carry over from one
        // case to the next.
        Board()->SetLastOpenTime(Clock::UnixSeconds());
        const std::int64_t before = Board()->LastOpenTime();
        const float pointsBefore = players[0]->GetTotalNumOfPoints();
        Advance(away);

        Board()->TriggerSimulation();

        // A period counts only once it is exceeded: 60 seconds bring no fight and 61 bring one;
        // 3600 still bring one and 3601 bring five.
        EXPECT_EQ(players[0]->GetTotalNumOfPoints() - pointsBefore, fights) << away;
        EXPECT_EQ(players[1]->GetTotalNumOfPoints(), players[0]->GetTotalNumOfPoints()) << away;
        // At 30 and 60 seconds the old time must remain, while a clock set back stores the new
        // time although nobody fights.
        EXPECT_EQ(Board()->LastOpenTime(), restartsTheCount ? Clock::UnixSeconds() : before) << away;
        EXPECT_EQ(Points()->GetValue(), 0) << "the player never fights here";
    }
}

TEST_F(LeaderboardManagerSOTest, AShowingTimeFromADamagedRecordAtEitherEndOfTheRangeRestartsTheCount) {
    const struct {
        // With the lowest value, subtracting it from the present time does not fit in 64 bits, and
        // the board must still see a very long absence. The highest value lies in the future and
        // counts as no time away.
        std::int64_t stored;
        float fights;
    } cases[] = {
        {std::numeric_limits<std::int64_t>::min(), 20},
        {std::numeric_limits<std::int64_t>::max(), 0},
    };
    for (const auto& [stored, fights] : cases) {
        game.Relaunch();
        // Written after the relaunch and before the board is first loaded, so that the board
        // starts from this record.
        SaveFiles::SaveRecord(
            "default", ParseJson(fmt::format(R"({{"lastOpenTime": {}}})", stored), "record"), fileSettings);
        const Players players = Join({0}, 0);

        Board()->TriggerSimulation();

        EXPECT_EQ(players[0]->GetTotalNumOfPoints(), fights) << stored;
        EXPECT_EQ(Board()->LastOpenTime(), Clock::UnixSeconds()) << stored;
    }
}

TEST_F(LeaderboardManagerSOTest, TimeThatReachesNoPeriodCountsTowardsTheNextShowing) {
    const Players players = Join({0}, 0);
    Board()->TriggerSimulation();

    Advance(30);
    Board()->TriggerSimulation();
    Advance(40);
    Board()->TriggerSimulation();

    // The first 30 seconds reach no period and leave the stored time alone, so the second showing
    // sees 70 seconds, past the 60. Had the count restarted, 40 seconds would have brought
    // nothing.
    EXPECT_EQ(players[0]->GetTotalNumOfPoints(), 1);
}

TEST_F(LeaderboardManagerSOTest, PeriodsAuthoredOutOfOrderGiveTheLastQualifyingRowInListOrder) {
    AuthorBoard("[tally]", "[10]", "[{Seconds: 3600, Times: 5}, {Seconds: 60, Times: 1}]");
    const Players players = Join({0}, 0);
    Board()->TriggerSimulation();

    Advance(7200);
    Board()->TriggerSimulation();

    // Two hours outrun both rows, and the later one in the list wins with its single fight,
    // although the first row has the longer period.
    EXPECT_EQ(players[0]->GetTotalNumOfPoints(), 1);
}

TEST_F(LeaderboardManagerSOTest, EachFightWinsOrLosesAnArenasPointsAtRandomWithNoFloor) {
    AuthorBoard("[yard, sky]");
    const Players players = Join({0}, 7);
    std::set<float> changes;
    float lowest = 0;

    for (int fight = 0; fight < 200; ++fight) {
        const float before = players[0]->GetTotalNumOfPoints();
        Board()->Simulate(1);
        // All the amounts are whole numbers, so the difference of the floats is exact and the set
        // holds just the distinct outcomes.
        changes.insert(players[0]->GetTotalNumOfPoints() - before);
        lowest = std::min(lowest, players[0]->GetTotalNumOfPoints());
    }

    // Both results of both arenas: -10 and 20 from "yard", -5 and 35 from "sky". A floor at zero
    // would add clipped amounts to the set.
    EXPECT_THAT(changes, ElementsAre(-10, -5, 20, 35));
    EXPECT_LT(lowest, 0);
    EXPECT_EQ(Points()->GetValue(), 7);
}

TEST_F(LeaderboardManagerSOTest, FightsSortTheRankingAgainUnlessThereIsNoArena) {
    const struct {
        const char* arenas;
        std::vector<std::string> ranked;
    } cases[] = {{"[tally]", {"B1", "Me", "B0"}}, {"[]", {"Me", "B0", "B1"}}};
    for (const auto& [arenas, ranked] : cases) {
        game.Relaunch();
        AuthorBoard(arenas);
        const Players players = Join({3, 2}, 4);
        ASSERT_THAT(RankedNames(), ElementsAre("Me", "B0", "B1"));
        // Changed behind the ranking's back, so the new order can show only if Simulate sorts.
        players[1]->SetTotalNumOfPoints(5);

        // With "tally", B1 rises to 6 and B0 to 4, level with Me, who is expected to stay ahead of
        // B0. With no arena nothing is sorted and B1 stays last despite its 5 points.
        Board()->Simulate(1);

        EXPECT_EQ(RankedNames(), ranked) << arenas;
    }
}

TEST_F(LeaderboardManagerSOTest, AClimbAnnouncesTheTightestMilestonePassedOnlyWhenItIsTheBestYet) {
    Join({}, 0);
    const BusLog log(LeaderboardEventCode::OnTopMilestoneRankPassed);
    const struct {
        int from, to;
        // Everything raised since the first step, as one log listens throughout, not what this
        // step alone adds.
        std::vector<int> raised;
    } steps[] = {
        {150, 120, {}},       // better, but above every milestone
        {120, 95, {100}},     //
        {95, 5, {100, 10}},   // past 50 and 10 in one step: only the tighter counts
        {5, 60, {100, 10}},   // a fall
        {60, 40, {100, 10}},  // past 50 again, which is no better than 10
        {10, 9, {100, 10}},   // 10 is passed on reaching index 9, but not again
        {3, 2, {100, 10, 3}},
    };
    for (const auto& [from, to, raised] : steps) {
        // Milestones are places counted from one and the ranks here are indices, so place 10 is
        // reached on moving from index 10 to index 9.
        Board()->TrackPassingMilestone(from, to);

        EXPECT_EQ(Milestones(log), raised) << from << " to " << to;
    }
    EXPECT_EQ(Board()->Data()->GetTopMilestoneRank(0), 3);
}

TEST_F(LeaderboardManagerSOTest, OnlyTheLocalPlayersPointsMoveTheRankTowardsAMilestone) {
    std::vector<float> botPoints;
    for (int index = 1; index <= 12; ++index) {
        botPoints.push_back(100.0f * index);
    }
    const Players players = Join(botPoints, 0);
    const BusLog log(LeaderboardEventCode::OnTopMilestoneRankPassed);
    ASSERT_EQ(Board()->PlayerRank(), 12);

    Points()->SetValue(350);
    // Of the bots with 100 to 1200 points, the nine from 400 up are still ahead of 350. The climb
    // from index 12 to 9 passes milestone 10.
    EXPECT_EQ(Board()->PlayerRank(), 9);
    EXPECT_EQ(Milestones(log), (std::vector{10}));

    // 380 still lies between 300 and 400, so the rank remains 9; 10 points put the player last
    // again.
    Points()->SetValue(380);
    Points()->SetValue(10);
    EXPECT_EQ(Milestones(log), (std::vector{10})) << "the same rank, then a fall";

    // A bot that falls behind the player moves no milestone.
    players[0]->SetTotalNumOfPoints(-1);
    // No fights, but the ranking is sorted again: the first bot, now at -1, drops below the
    // player's 10 points, and the player moves from index 12 to 11.
    Board()->Simulate(0);
    EXPECT_EQ(Board()->PlayerRank(), 11);
    EXPECT_EQ(Milestones(log), (std::vector{10}));
}

TEST_F(LeaderboardManagerSOTest, TheRecordSavesTheLastShowingAndTheBestMilestoneByName) {
    Join({5}, 0);
    EXPECT_EQ(Board()->LastOpenTime(), 0);
    // Before any milestone is passed the best is 101, one beyond 100, the loosest milestone, so
    // that passing 100 already counts as better.
    EXPECT_THAT(Board()->Data()->topMilestoneRanks, ElementsAre(101, 101));
    Board()->TriggerSimulation();
    Board()->TrackPassingMilestone(60, 40);
    const std::int64_t shown = Board()->LastOpenTime();

    Board()->Save();

    const DataNode record = SaveFiles::LoadRecord("default", fileSettings).value();
    EXPECT_EQ(record.Find("lastOpenTime")->Text(), std::to_string(shown));
    ASSERT_EQ(record.Find("topMilestoneRanks")->Items().size(), 2u);
    // Going from 60 to 40 passed 50 and nothing tighter.
    EXPECT_EQ(record.Find("topMilestoneRanks")->Items()[0].Text(), "50");
    // After the relaunch the values can come only from the saved file, not from the board that was
    // in memory.
    game.Relaunch();
    EXPECT_EQ(Board()->LastOpenTime(), shown);
    EXPECT_EQ(Board()->Data()->GetTopMilestoneRank(0), 50);
}

TEST_F(LeaderboardManagerSOTest, ARecordWithoutMilestonesOrABoardWithoutThemTracksWhatItCan) {
    SaveFiles::SaveRecord("default", ParseJson(R"({"lastOpenTime": 1700000000})", "record"), fileSettings);
    Join({}, 0);
    const BusLog log(LeaderboardEventCode::OnTopMilestoneRankPassed);

    // The climb to 60 passes 100 but not 50. It must be announced although the record holds no
    // earlier best to compare it with.
    Board()->TrackPassingMilestone(120, 60);
    EXPECT_EQ(Milestones(log), (std::vector{100})) << "nothing was passed before";

    game.Relaunch();
    // The record is removed so that the board without milestones starts with no stored best.
    SaveFiles::Delete("leaderboard");
    AuthorBoard("[tally]", "[]");
    Join({}, 0);
    const BusLog quiet(LeaderboardEventCode::OnTopMilestoneRankPassed);
    Board()->TrackPassingMilestone(120, 0);
    EXPECT_TRUE(quiet.raises.empty());
    // With no milestone to start from, the best yet is the largest int.
    EXPECT_THAT(Board()->Data()->topMilestoneRanks,
                ElementsAre(std::numeric_limits<int>::max(), std::numeric_limits<int>::max()));
}

TEST_F(LeaderboardManagerSOTest, LoadingTheRecordSortsTheRanking) {
    const Players players = Join({1, 2}, 0);
    ASSERT_THAT(RankedNames(), ElementsAre("B1", "B0", "Me"));
    players[0]->SetTotalNumOfPoints(3);

    // B0 now has 3 points against B1's 2, but the ranking still holds the old order; Load itself
    // has to sort it, as nothing else here does.
    Board()->Load();

    EXPECT_THAT(RankedNames(), ElementsAre("B0", "B1", "Me"));
}
