/*
 * Checks, as text, the calls that reach the recording publisher kit while levels are played. The
 * tests drive the game through the fixture's level helpers, spends and power-ups, and Sent()
 * returns the calls made since it was last read. Level data is shared between calls, so a value
 * set earlier, even in the level before, can turn up in a later one. The last test uses the
 * recorder alone, without a game, and checks which calls it keeps.
 */
#include "puzzle/analytics/TarselAnalyticServices.h"

#include "puzzle/analytics/AnalyticsFixture.h"
#include "puzzle/analytics/MainLevelEvent.h"
#include "shell/analytics/AnalyticsManager.h"
#include "shell/analytics/LevelEvents.h"
#include "shell/economy/ResourceLocation.h"

using namespace Engine;
using namespace Carrowind;
using testing::ElementsAre;
using testing::IsEmpty;
using VantorGames::Analytics::AnalyticsManager;

namespace {

using TarselAnalyticServicesTest = AnalyticsFixture;

}  // namespace

// The fixture keeps the calls made during launch in their own list, which must hold this one and
// nothing else.
TEST_F(TarselAnalyticServicesTest, TheGameStartIsTheFirstCall) {
    EXPECT_THAT(sentAtLaunch, ElementsAre("game_start"));
}

// Level index 10 is sent as level 12, two higher, just as -1 becomes 1 in the next test.
// StartLevel(3, 25) gives target_score=3 and the reward of 25. The balance of 149.9 is cut to 149
// and stays there in the later level calls, although 12.7 is spent and 20 won in between.
TEST_F(TarselAnalyticServicesTest, AWonLevelReachesThePublisherCallByCall) {
    levelIndex->SetValue(10);
    coins->SetValue(149.9f);

    StartLevel(3, 25);
    game.Wait(2);
    coins->Spend(12.7f, ResourceLocation::Upgrade, "REFRESH", true);
    UsePowerUp(PowerUpType::REFRESH);
    EXPECT_THAT(Sent(),
                ElementsAre("level_start main main_12 12 attempt=1 tutorial=false | gameplay_data="
                            "{target_score=3} economy_data={coin_balance=149}",
                            "economy coin/soft received=- spent=[coin/sort/12] ids=Upgrade/Upgrade "
                            "product=Upgrade transaction=Upgrade location=Upgrade receipt=NoValidation "
                            "| mission_data={mission_type=main mission_name=main_12 mission_id=12 "
                            "mission_attempt=1}"));
    // The start and the spend went out at once, but the power-up waits for the end of the frame,
    // so it gets a reading of its own.
    game.Step();
    EXPECT_THAT(Sent(), ElementsAre("power_up 12 main 1 REFRESH | none"));

    // Clearing stage 1 brings the reached score to 2, and stage 2 brings it to 3. Both steps still
    // say time_in_level=0, because the length is filled in when the level ends: the waits of 2, 3
    // and 5.6 seconds then give 10 after cutting.
    ClearStage(1);
    game.Wait(3);
    ClearStage(2);
    game.Wait(5.6f);
    WinLevel(20);
    const char* progress = "boosters_data={booster_used=1} monetization_data={rv_watched=0}";
    EXPECT_THAT(
        Sent(),
        ElementsAre(
            fmt::format("level_step main main_12 12 attempt=1 tutorial=false explicit=true "
                        "reward=Virtual Currency/soft/25 | fail_reason=Out of slot in dock gameplay_data="
                        "{{time_in_level=0 target_score=3 reached_score=2}} economy_data={{coin_balance=149 "
                        "coin_spent=12}} {}",
                        progress),
            fmt::format("level_step main main_12 12 attempt=1 tutorial=false explicit=true "
                        "reward=Virtual Currency/soft/25 | fail_reason=Out of slot in dock gameplay_data="
                        "{{time_in_level=0 target_score=3 reached_score=3}} economy_data={{coin_balance=149 "
                        "coin_spent=12}} {}",
                        progress),
            "economy coin/soft received=[coin/sort/20] spent=- ids=None/None product=None transaction=None "
            "location=None receipt=NoValidation | mission_data={mission_type=main mission_name=main_12 "
            "mission_id=12 mission_attempt=1}",
            fmt::format(
                "level_complete main main_12 12 attempt=- tutorial=false reward=Virtual Currency/soft/25 "
                "| gameplay_data={{time_in_level=10 target_score=3 reached_score=3}} "
                "economy_data={{coin_balance=149}} {}",
                progress)));
}

TEST_F(TarselAnalyticServicesTest, ALostLevelGivesItsReasonTwiceAndItsLengthToTheNextLevelsSteps) {
    levelIndex->SetValue(-1);
    coins->SetValue(40);

    StartLevel(2, 15);
    game.Wait(4.5f);
    LoseLevel();
    StartLevel(2, 15);
    ClearStage(1);
    const std::vector<std::string> sent = Sent();
    // Stops the test on a wrong count, because the checks below index into the list. The four
    // calls are the start, the failure, the second start and its step.
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(
        sent[1],
        "level_fail main main_1 1 attempt=1 tutorial=false reason=Out of slot in dock | fail_reason=out "
        "of space gameplay_data={time_in_level=4 target_score=2 reached_score=1} "
        "economy_data={coin_balance=40 coin_spent=0} boosters_data={booster_used=0} "
        "monetization_data={rv_watched=0}");
    EXPECT_EQ(sent[2],
              "level_start main main_1 1 attempt=2 tutorial=false | gameplay_data={target_score=2} "
              "economy_data={coin_balance=40}");
    // No time is waited in the second level, so the 4 is left from the lost one, where 4.5 seconds
    // were cut to 4.
    EXPECT_EQ(
        sent[3],
        "level_step main main_1 1 attempt=2 tutorial=false explicit=true reward=Virtual Currency/soft/15 "
        "| fail_reason=Out of slot in dock gameplay_data={time_in_level=4 target_score=2 "
        "reached_score=2} economy_data={coin_balance=40 coin_spent=0} boosters_data={booster_used=0} "
        "monetization_data={rv_watched=0}");
}

TEST_F(TarselAnalyticServicesTest, WithTheLevelLoggerPlacedAWinIsReportedAgainAtTheEndOfTheFrame) {
    game.Spawn("components: [LevelEventLogger]");
    StartLevel(1, 10);
    WinLevel(10);
    // The start, the reward and the completion go out during the calls. The logger adds a second
    // start and completion after the step, but no second reward, and its start still says
    // attempt=1.
    EXPECT_EQ(Sent().size(), 3u);

    game.Step();
    const std::vector<std::string> late = Sent();
    ASSERT_EQ(late.size(), 2u);
    EXPECT_THAT(late[0], testing::StartsWith("level_start main main_1 1 attempt=1"));
    EXPECT_THAT(late[1], testing::StartsWith("level_complete main main_1 1 attempt=-"));
}

TEST_F(TarselAnalyticServicesTest, AnAbandonedLevelAndTheKeyedEventsSendNothing) {
    StartLevel(1, 10);
    // Discards the calls of the level's start, so the empty check below covers just the two
    // events.
    Sent();

    MainLevelEvent::MainLevelAbandoned(AnalyticsManager::Instance(), "main", "1", context);
    VantorGames::Analytics::LevelFailedEvent::LevelFailed(AnalyticsManager::Instance(), 0);
    game.Step(2);
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST(RecordingTarselSdk, KeepsTheNewestCallsAndLetsTheOldestGo) {
    Tarsel::RecordingTarselSdk sdk;
    // Five more than are kept, so levels 1 to 5 must drop out, leaving 6 at the front and the
    // newest at the back.
    const int made = static_cast<int>(Tarsel::RecordingTarselSdk::keptCalls) + 5;
    for (int level = 1; level <= made; ++level) {
        sdk.LevelStart({.LevelNum = level}, {});
    }
    ASSERT_EQ(sdk.calls.size(), Tarsel::RecordingTarselSdk::keptCalls);
    EXPECT_EQ(std::get<Tarsel::RecordingTarselSdk::LevelStartCall>(sdk.calls.front()).level.LevelNum, 6);
    EXPECT_EQ(std::get<Tarsel::RecordingTarselSdk::LevelStartCall>(sdk.calls.back()).level.LevelNum, made);
}
