/*
 * Checks the leaderboard against the authored bots' medals, as a player sees it from the home
 * screen. A test either wins a level or sets the player's medals before the game has loaded, then
 * opens the board and reads the rows on screen: the list itself and the player's own section.
 * Positions are compared as well as texts, since the section has to move with the list and then
 * hold still. The last test moves the clock instead, to see when the bots' medals change.
 */
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <ranges>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "competition/leaderboard/LeaderboardManagerSO.h"
#include "competition/leaderboard/PlayerDatabaseSO.h"
#include "core/persistence/PPrefVariables.h"
#include "engine/content/Content.h"
#include "engine/render/PictureFiles.h"
#include "journeys/support/Leaderboard.h"
#include "journeys/support/Steps.h"
#include "playtest/Driver.h"
#include "playtest/LevelView.h"
#include "playtest/Player.h"

using namespace Engine;
using namespace Playtest;
using testing::ElementsAre;
using testing::Field;

namespace {

/// The real game, whose player looks at the leaderboard from the home screen: a new player, or one whose
/// medals the preferences give before the game has loaded.
class LeaderboardJourneyTest : public testing::Test {
protected:
    /// The authored bots' medals, most first.
    static std::vector<float> BotMedals() {
        std::vector<float> medals;
        for (const auto& bot : Content::Load<PlayerDatabaseSO>("players/database")->BotInfos()) {
            medals.push_back(bot->GetTotalNumOfPoints());
        }
        // Sorted downwards, so a bot's index is also the number of bots placed before it.
        std::ranges::sort(medals, std::greater());
        return medals;
    }

    /// Medals between those of the bots that end up just above and just below the player at `index`.
    static float MedalsForIndex(int index) {
        // The index counts from 0, so 9 averages medals[8] and medals[9] and makes the player #10:
        // with bots at 120 and 100 there, the player gets 110. It must be at least 1 and less than
        // the number of bots, as both neighbours are read.
        const std::vector<float> medals = BotMedals();
        return (medals[index - 1] + medals[index]) / 2;
    }

    // Call it before anything else lets the game run: the preference has to be in place when the
    // game loads, which the 3 seconds then allow for.
    void LaunchWithMedals(float medals) {
        RunSteps(driver, fmt::format("pref float Medals {}\nwait 3", medals));
    }

    void OpenHome() {
        driver.Tap("HomeButton");
        driver.Wait(1);
    }

    static Ref<LeaderboardManagerSO> Board() {
        return Content::Load<LeaderboardManagerSO>("leaderboard/manager");
    }

    /// The player's name as the board's rows cut it.
    static std::string NameOnTheBoard() {
        const std::string name = Content::Load<PPrefStringVariable>("players/name")->GetValue();
        // A name of exactly 10 stays whole; "Abcdefghijkl" becomes "Abcdefghij...".
        return name.size() > 10 ? name.substr(0, 10) + "..." : name;
    }

    /// Moves the list's rows up by that many window pixels, a few drags from where its fifth row rests.
    void ScrollUp(float pixels) {
        // Looked up only on the first call, while the list is still at rest. Row #5 moves away
        // with the scrolling, so later calls reuse the same point of the window.
        if (!dragStart) {
            dragStart = driver.area.ToWindow(RowOfRank(ShownRows("/List/Rows/"), "#5").place.Center());
        }
        const Vector2 start = *dragStart;
        // Splits the way into drags of at most dragPixels: 300 becomes 120, 120 and 60. Window y
        // grows downwards, so subtracting drags up.
        for (float left = pixels; left > 0; left -= dragPixels) {
            driver.Drag(start, start - Vector2(0, std::min(left, dragPixels)));
        }
        driver.Wait(0.5);
    }

    /// With CARROWIND_SCREENSHOTS set, keeps a picture of the screen there to look at.
    void Keep(const std::string& name) {
        if (const char* folder = std::getenv("CARROWIND_SCREENSHOTS")) {
            PictureFiles::WritePng(fmt::format("{}/leaderboard-{}.png", folder, name), driver.Screenshot());
        }
    }

    static constexpr float dragPixels = 120;

    Driver driver;
    std::optional<Vector2> dragStart;
};

}  // namespace

TEST_F(LeaderboardJourneyTest, ANewPlayerStandsBeyondTheCapAmongTheRanksThereAndWonLevelsPassTheLowestBots) {
    GoToLevel(driver, 5);
    ASSERT_TRUE(WaitForPlay(driver));
    BotPlayer(driver, BotKind::Careful, 1).FinishLevel();
    driver.Wait(3);
    ASSERT_EQ(SeeLevel().phase, "won");
    driver.Tap("NextButton");
    ASSERT_TRUE(WaitForPlay(driver));
    OpenHome();
    OpenLeaderboard(driver);
    Keep("beyond-the-cap");

    // The level's 10 medals passed every bot below them.
    const std::vector<float> medals = BotMedals();
    // PlayerRank counts from 0, as the number of bots ahead. Bots tied at 10 medals may fall on
    // either side: with 30 bots above 10 and 2 at exactly 10, anything from 30 to 32 is right.
    EXPECT_GE(Board()->PlayerRank(), std::ranges::count_if(medals, [](float bot) { return bot > 10; }));
    EXPECT_LE(Board()->PlayerRank(), std::ranges::count_if(medals, [](float bot) { return bot >= 10; }));
    // The row above the player is the last one with a number of its own; past #200, ranks share
    // the label "#200+".
    EXPECT_THAT(ShownRows("/PlayerSection/"),
                ElementsAre(Field(&ShownRow::rank, "#200"),
                            AllOf(Field(&ShownRow::rank, "#200+"), Field(&ShownRow::name, NameOnTheBoard()),
                                  Field(&ShownRow::medals, "10")),
                            Field(&ShownRow::rank, "#200+")));
    const ShownRow leader = ShownRows("/List/Rows/").front();
    EXPECT_EQ(leader.rank, "#1");
    EXPECT_EQ(leader.medals, std::to_string(static_cast<int>(medals.front())));
    EXPECT_EQ(driver.ErrorCount(), 0);
}

TEST_F(LeaderboardJourneyTest, ThePlayersSectionRestsBelowTheListThenMergesIntoItAndSticksToItsTop) {
    LaunchWithMedals(MedalsForIndex(9));
    OpenHome();
    OpenLeaderboard(driver);
    Keep("middle");

    const std::vector<ShownRow> resting = ShownRows("/PlayerSection/");
    // Asserted rather than expected, because resting[0] is read below.
    ASSERT_THAT(resting,
                ElementsAre(Field(&ShownRow::rank, "#9"),
                            AllOf(Field(&ShownRow::rank, "#10"), Field(&ShownRow::name, NameOnTheBoard())),
                            Field(&ShownRow::rank, "#11")));
    const std::vector<ShownRow> list = ShownRows("/List/Rows/");
    // In these places y grows upwards, so the upper row minus the lower one gives a positive
    // pitch.
    const float rowPitch = list[0].place.min.y - list[1].place.min.y;
    // How far the section's first row, #9, rests below the list's first. In the list, #9 lies 8
    // pitches down, so scrolling 8 pitches less half this gap leaves it midway. With a pitch of 60
    // and a gap of 400, that is 280, and #9 ends 200 below the top.
    const float restingGap = list[0].place.min.y - resting[0].place.min.y;

    // Halfway between the section's resting place and the list's top, its rows lie over the list's own.
    ScrollUp(8 * rowPitch - restingGap / 2);
    Keep("merged");
    const std::vector<ShownRow> merged = ShownRows("/PlayerSection/");
    for (const ShownRow& row : merged) {
        EXPECT_NEAR(row.place.min.y, RowOfRank(ShownRows("/List/Rows/"), row.rank).place.min.y, 0.5f)
            << row.rank;
    }
    EXPECT_GT(merged[0].place.min.y, resting[0].place.min.y);

    // Past the list's top the section stays there while the list goes on scrolling under it.
    ScrollUp(restingGap / 2 + rowPitch);
    // The two scrolls now add up to 9 pitches, one more than brings #9 to the top, so the section
    // has parted from its rows in the list.
    const ShownRow stuck = ShownRows("/PlayerSection/")[0];
    // #14 is outside the section's three ranks, so its climb shows the list moving while the
    // section stays.
    const float below = RowOfRank(ShownRows("/List/Rows/"), "#14").place.min.y;
    ScrollUp(rowPitch);
    Keep("stuck");
    EXPECT_GT(stuck.place.min.y, merged[0].place.min.y);
    EXPECT_EQ(ShownRows("/PlayerSection/")[0].place, stuck.place);
    EXPECT_GT(RowOfRank(ShownRows("/List/Rows/"), "#14").place.min.y, below);
    EXPECT_EQ(driver.ErrorCount(), 0);
}

TEST_F(LeaderboardJourneyTest, TheLeaderStandsAloneInTheSectionOverTheListsFirstRow) {
    // More medals than the best bot puts the player at #1.
    LaunchWithMedals(BotMedals().front() + 500);
    OpenHome();
    OpenLeaderboard(driver);
    Keep("first");

    const std::vector<ShownRow> section = ShownRows("/PlayerSection/");
    // Matches exactly one row, so a neighbour shown beside the leader would fail here.
    ASSERT_THAT(section,
                ElementsAre(AllOf(Field(&ShownRow::rank, "#1"), Field(&ShownRow::name, NameOnTheBoard()))));
    const ShownRow first = ShownRows("/List/Rows/").front();
    EXPECT_EQ(first.name, NameOnTheBoard());
    EXPECT_EQ(section[0].place, first.place);
    EXPECT_EQ(driver.ErrorCount(), 0);
}

TEST_F(LeaderboardJourneyTest, TheBotsFightOutTheTimeAwayOnceEnoughOfItHasPassed) {
    // Needs the home screen open, and goes back to its Main tab, so that it can be called again
    // and each call opens the board anew.
    const auto medalsShown = [this] {
        OpenLeaderboard(driver);
        std::vector<std::string> medals;
        for (const ShownRow& row : ShownRows("/List/Rows/")) {
            medals.push_back(row.medals);
        }
        driver.Tap("MainTab");
        driver.Wait(1);
        return medals;
    };
    RunSteps(driver, "wait 3");
    OpenHome();
    const std::vector<std::string> first = medalsShown();

    RunSteps(driver, "clock 60");
    EXPECT_EQ(medalsShown(), first) << "not a few minutes yet";

    RunSteps(driver, "clock 7200");
    const std::vector<std::string> later = medalsShown();
    // Fights change medals, not the number of rows.
    EXPECT_NE(later, first);
    EXPECT_EQ(later.size(), first.size());

    // By now 7320 seconds have passed since the first look but only 60 since the last, so
    // unchanged medals show which of the two is counted from.
    RunSteps(driver, "clock 60");
    EXPECT_EQ(medalsShown(), later) << "the count started again at the last look";
    EXPECT_EQ(driver.ErrorCount(), 0);
}
