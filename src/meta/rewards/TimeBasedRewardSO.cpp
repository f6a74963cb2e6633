/*
 * Works out a reward's cooldown from two values: the time of the last claim, kept as ticks in the
 * stored string, and an interval in seconds. Availability and time left are worked out afresh from
 * the clock through ElapsedSeconds, so nothing has to count down. Claiming here writes only the
 * claim time, and the virtual interval accessors let a subclass keep the interval elsewhere.
 */
#include "meta/rewards/TimeBasedRewardSO.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/NumberFormat.h"
#include "engine/base/Numbers.h"
#include "engine/content/Type.h"
#include "engine/services/Clock.h"

using namespace Engine;

namespace {

std::string TwoDigits(int value) {
    return FormatNumber(value, "00");
}

}  // namespace

void TimeBasedRewardSO::Describe(Type<TimeBasedRewardSO>& type) {
    type.Base<PPrefStringVariable>();
    type.Field("coolDownInterval", &TimeBasedRewardSO::coolDownInterval);
    type.Operation("GetReward", &TimeBasedRewardSO::GetReward);
    type.Operation("GetRewardByAmount", &TimeBasedRewardSO::GetRewardByAmount);
    type.Operation("ResetTime", &TimeBasedRewardSO::ResetTime);
    type.Operation("RemainingTime", &TimeBasedRewardSO::RemainingTime);
    type.Property("canGetReward", &TimeBasedRewardSO::CanGetReward);
    type.Property("remainingTime", &TimeBasedRewardSO::RemainingTimeText);
    type.Property("remainingTimeInMinute", &TimeBasedRewardSO::RemainingTimeInMinuteText);
}

std::string TimeBasedRewardSO::RemainingTimeText() const {
    const TimeSpan left = Remaining();
    return TwoDigits(left.Hours()) + "h" + TwoDigits(left.Minutes()) + "m" + TwoDigits(left.Seconds()) + "s";
}

std::string TimeBasedRewardSO::RemainingTimeInMinuteText() const {
    const TimeSpan left = Remaining();
    return TwoDigits(left.Minutes()) + ":" + TwoDigits(left.Seconds());
}

bool TimeBasedRewardSO::CanGetReward() const {
    // Strictly more: with an interval of 60, exactly 60 elapsed seconds are refused and 60.5 pass.
    return ElapsedSeconds() > CoolDownInterval();
}

DateTime TimeBasedRewardSO::LastRewardTime() const {
    return DateTime::ParseTicks(LastRewardTimeText()).value_or(DateTime());
}

void TimeBasedRewardSO::SetLastRewardTime(DateTime value) {
    SetLastRewardTimeText(std::to_string(value.Ticks()));
}

DateTime TimeBasedRewardSO::Now() const {
    return Clock::LocalNow();
}

int TimeBasedRewardSO::GetRewardByAmount() {
    // Read before the claim time is rewritten below, since the returned count still needs the old
    // elapsed time.
    const double elapsed = ElapsedSeconds();
    const int interval = CoolDownInterval();
    // Without a positive interval or with the clock behind the claim there is no whole interval to pay:
    // the sums below would pay without end, or take back.
    if (interval <= 0 || elapsed < 0) {
        return 0;
    }
    const double remainder = std::fmod(elapsed, interval);
    // With an interval of 60 and 150 seconds elapsed, the remainder is 30: the claim is dated 30
    // seconds back, 2 is returned, and the next interval is complete in 30 seconds.
    SetLastRewardTime(Now() - TimeSpan::FromSeconds(remainder));
    return FloorToInt(static_cast<float>(elapsed / interval));
}

void TimeBasedRewardSO::GetReward() {
    SetLastRewardTime(Now());
}

void TimeBasedRewardSO::ResetTime() {
    // The same value that LastRewardTime falls back to for unreadable text, so a reset reward
    // counts as never claimed.
    SetLastRewardTime(DateTime());
}

void TimeBasedRewardSO::RemainingTime() {
    Log::Info("{}", RemainingTimeText());
}

double TimeBasedRewardSO::ElapsedSeconds() const {
    return (Now() - LastRewardTime()).TotalSeconds();
}

TimeSpan TimeBasedRewardSO::Remaining() const {
    return TimeSpan::FromSeconds(CoolDownInterval() - ElapsedSeconds());
}
