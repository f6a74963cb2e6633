#include "meta/rewards/DayBasedRewardSO.h"

#include "engine/base/Numbers.h"
#include "engine/content/Type.h"

using namespace Engine;

namespace {

std::int64_t DayOf(DateTime time) {
    return time.Ticks() / TimeSpan::ticksPerDay;
}

}  // namespace

void DayBasedRewardSO::Describe(Type<DayBasedRewardSO>& type) {
    type.Base<TimeBasedRewardSO>();
    type.Field("coolDownIntervalPPref", &DayBasedRewardSO::coolDownIntervalPPref);
}

int DayBasedRewardSO::CoolDownInterval() const {
    return coolDownIntervalPPref->GetValue();
}

void DayBasedRewardSO::SetCoolDownInterval(int value) {
    coolDownIntervalPPref->SetValue(value);
}

bool DayBasedRewardSO::CanGetReward() const {
    // The interval ends a second before midnight, and a claim in that second leaves none at all: the day
    // itself decides.
    return TimeBasedRewardSO::CanGetReward() && DayOf(LastRewardTime()) < DayOf(Now());
}

void DayBasedRewardSO::GetReward() {
    TimeBasedRewardSO::GetReward();
    const DateTime now = Now();
    const DateTime endOfDay(now.Year(), now.Month(), now.Day(), 23, 59, 59);
    SetCoolDownInterval(TruncateToInt((endOfDay - now).TotalSeconds()));
}
