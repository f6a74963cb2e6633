/*
 * Checks when a timed reward is due, how many intervals a claim pays, how the time left is
 * written, and how a daily reward and a label follow the clock. The rewards are assets authored by
 * the fixture, and a claim is stored as text in each. Tests move the wall clock with Advance or
 * SetLocalNow and run frames with game.Step, which matters where a component has to notice the
 * change.
 */
#include "meta/rewards/TimeBasedRewardSO.h"

#include <gtest/gtest.h>

#include "engine/routines/Time.h"
#include "engine/services/Clock.h"
#include "engine/text/TextGraphic.h"
#include "meta/MetaGame.h"
#include "meta/rewards/DayBasedRewardSO.h"
#include "meta/rewards/TimeSpanFormat.h"
#include "meta/rewards/UpdateTimeBasedRewardSO.h"

using namespace Engine;

namespace {

class TimeBasedRewardSOTest : public testing::Test {
protected:
    /// An hourly gift, never claimed.
    Ref<TimeBasedRewardSO> Hourly() {
        return game.Author<TimeBasedRewardSO>("hourly",
                                              "TimeBasedRewardSO: {key: hourly, initialValue: '0', "
                                              "coolDownInterval: 3600}");
    }

    Ref<DayBasedRewardSO> Daily() {
        // The interval is a preference of its own, as a daily claim computes it anew. It must be
        // written before the reward that refers to it by name.
        game.Write("assets/daily-interval.yaml", "PPrefIntVariable: {key: dailyInterval}");
        return game.Author<DayBasedRewardSO>(
            "daily",
            "DayBasedRewardSO: {key: daily, initialValue: '0', coolDownIntervalPPref: daily-interval}");
    }

    void Advance(double seconds) { game.clock->Advance(TimeSpan::FromSeconds(seconds)); }

    MetaGame game;
};

}  // namespace

TEST(TimeSpanFormat, ShowsTheTwoLargestPartsThatAreNotZeroAndNoDays) {
    // A zero part is dropped but not replaced by a smaller one: 2h 0m 10s gives "2h " and not "2h
    // 10s ". Days are cut off, so 26 hours read as 2, and an empty span still shows "0s ". The
    // space after each part stays at the end.
    const struct {
        int hours, minutes, seconds;
        const char* expected;
    } cases[] = {
        {2, 30, 10, "2h 30m "}, {2, 0, 10, "2h "}, {0, 45, 5, "45m 5s "}, {0, 45, 0, "45m "},
        {0, 0, 59, "59s "},     {0, 0, 0, "0s "},  {26, 0, 0, "2h "},
    };
    const TimeSpanFormat format;
    for (const auto& [hours, minutes, seconds, expected] : cases) {
        const TimeSpan span = TimeSpan::FromSeconds(hours * 3600.0 + minutes * 60 + seconds);
        EXPECT_EQ(format.Convert(span), expected) << hours << ":" << minutes << ":" << seconds;
    }
}

TEST_F(TimeBasedRewardSOTest, IsDueOnlyOnceMoreThanTheIntervalHasPassed) {
    const auto reward = Hourly();
    EXPECT_TRUE(reward->CanGetReward());

    reward->GetReward();
    EXPECT_EQ(reward->LastRewardTimeText(), std::to_string(Clock::LocalNow().Ticks()));
    // Exactly 3600 seconds is still too early; the next millisecond makes the reward due.
    Advance(3600);
    EXPECT_FALSE(reward->CanGetReward());
    Advance(0.001);
    EXPECT_TRUE(reward->CanGetReward());

    reward->ResetTime();
    EXPECT_EQ(reward->LastRewardTimeText(), "0");
    EXPECT_TRUE(reward->CanGetReward());
}

TEST_F(TimeBasedRewardSOTest, ClaimsEveryWholeIntervalAndCarriesOverThePartOfOne) {
    const auto reward = Hourly();
    reward->GetReward();

    Advance(1800);
    EXPECT_EQ(reward->GetRewardByAmount(), 0);
    // An amount of 0 must leave the stored time alone, or asking often would keep pushing the next
    // reward away.
    EXPECT_EQ(reward->LastRewardTime(), Clock::LocalNow() - TimeSpan::FromSeconds(1800));

    Advance(7200);
    // 1800 + 7200 = 9000 seconds make two whole hours with 1800 left over. The stored time moves
    // on by 7200 only, so another 1800 reaches exactly one hour, which is not yet due, and one
    // more second is.
    EXPECT_EQ(reward->GetRewardByAmount(), 2);
    Advance(1800);
    EXPECT_FALSE(reward->CanGetReward());
    Advance(1);
    EXPECT_TRUE(reward->CanGetReward());

    // A clock put back before the claim pays nothing, and takes nothing back.
    reward->GetReward();
    Advance(-5 * 86400.0);
    EXPECT_EQ(reward->GetRewardByAmount(), 0);
    EXPECT_FALSE(reward->CanGetReward());
}

TEST_F(TimeBasedRewardSOTest, WritesTheTimeLeftWithTwoDigitsAPartAndNoDays) {
    const auto reward = Hourly();
    // 3903 seconds are 1h 5m 3s, and the minute form drops the hour. 90000 seconds are 25 hours,
    // of which the day is dropped.
    const struct {
        int interval;
        const char* left;
        const char* leftInMinutes;
    } cases[] = {{3903, "01h05m03s", "05:03"}, {90000, "01h00m00s", "00:00"}, {3598, "00h59m58s", "59:58"}};
    for (const auto& [interval, left, leftInMinutes] : cases) {
        reward->SetCoolDownInterval(interval);
        reward->GetReward();
        EXPECT_EQ(reward->RemainingTimeText(), left) << interval;
        EXPECT_EQ(reward->RemainingTimeInMinuteText(), leftInMinutes) << interval;
    }
}

TEST_F(TimeBasedRewardSOTest, AStoredTimeThatIsNoNumberCountsAsNeverClaimed) {
    const auto reward = Hourly();
    reward->SetLastRewardTimeText("yesterday");
    EXPECT_TRUE(reward->CanGetReward());
    // With no usable time stored, the count has a long span to cover, so the test asks for more
    // than 0 and not for a fixed number. The claim then replaces the bad text with a real time.
    EXPECT_GT(reward->GetRewardByAmount(), 0);
    EXPECT_FALSE(reward->CanGetReward());
}

TEST_F(TimeBasedRewardSOTest, ADailyClaimLastsToTheEndOfTheDay) {
    const auto reward = Daily();
    game.clock->SetLocalNow(DateTime(2025, 3, 4, 20, 0, 0, 500));
    reward->GetReward();
    // From 20:00:00.5 to 23:59:59 there are 14398.5 seconds, and the fraction is dropped.
    EXPECT_EQ(reward->CoolDownInterval(), 14398);
    EXPECT_FALSE(reward->CanGetReward());
}

TEST_F(TimeBasedRewardSOTest, ADailyRewardPaysOnceADayEvenWhenClaimedInTheDaysLastSecond) {
    const auto reward = Daily();
    game.clock->SetLocalNow(DateTime(2025, 3, 4, 20, 0, 0, 500));
    // The component starts disabled so that the listener is attached before the first claim, which
    // comes as soon as it is enabled.
    const auto claimer = game.Spawn<UpdateTimeBasedRewardSO>(
        "components: [UpdateTimeBasedRewardSO: {timeBasedRewardSO: daily, enabled: false}]");
    int paid = 0;
    claimer->OnGetReward.Add({claimer, [&paid] { ++paid; }});
    claimer->SetEnabled(true);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(reward->CoolDownInterval(), 14398);

    // The interval ends a little before midnight, and the day has been paid for.
    game.clock->SetLocalNow(DateTime(2025, 3, 4, 23, 59, 58, 600));
    game.Step(30);
    EXPECT_EQ(paid, 1);
    game.clock->SetLocalNow(DateTime(2025, 3, 5, 0, 0, 0, 100));
    game.Step();
    EXPECT_EQ(paid, 2);

    // A claim in the day's last second leaves no interval at all, and still pays once.
    reward->ResetTime();
    game.clock->SetLocalNow(DateTime(2025, 3, 5, 23, 59, 59, 500));
    game.Step(20);
    EXPECT_EQ(paid, 3);
    EXPECT_EQ(reward->CoolDownInterval(), 0);
    game.clock->SetLocalNow(DateTime(2025, 3, 6));
    game.Step();
    EXPECT_EQ(paid, 4);
}

TEST_F(TimeBasedRewardSOTest, TheTextUpdaterShowsTheTimeLeftEverySecondOfGameTime) {
    const auto reward = Hourly();
    reward->GetReward();
    const auto label = game.Spawn<TextGraphic>(R"(
        rect: {size: [600, 100]}
        components:
          - Text
          - TimeBasedTextUpdater: {preContent: "Next gift in ", timerText: ., timeBasedRewardSO: hourly}
    )");
    EXPECT_EQ(label->GetText(), "Next gift in 01h00m00s");

    Advance(10);
    // The clock has moved 10 seconds, but 59 frames are just short of a second of game time, so
    // the label is not rewritten. Two more frames pass that second, and about 11 seconds are then
    // gone from the hour.
    game.Step(59);
    EXPECT_EQ(label->GetText(), "Next gift in 01h00m00s");
    game.Step(2);
    EXPECT_EQ(label->GetText(), "Next gift in 00h59m48s");

    // At scale 0 the updater's second never ends, so the label stands still while the clock runs
    // on.
    Time::SetScale(0);
    Advance(60);
    game.Step(120);
    EXPECT_EQ(label->GetText(), "Next gift in 00h59m48s");
}
