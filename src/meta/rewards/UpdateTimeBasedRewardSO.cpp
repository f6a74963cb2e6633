#include "meta/rewards/UpdateTimeBasedRewardSO.h"

#include "engine/content/Type.h"
#include "meta/rewards/TimeBasedRewardSO.h"

using namespace Engine;

void UpdateTimeBasedRewardSO::Describe(Type<UpdateTimeBasedRewardSO>& type) {
    type.Field("onGetReward", &UpdateTimeBasedRewardSO::OnGetReward);
    type.Field("timeBasedRewardSO", &UpdateTimeBasedRewardSO::timeBasedRewardSO);
}

void UpdateTimeBasedRewardSO::OnEnable() {
    updateCoroutine.Stop();
    updateCoroutine = StartRoutine(ClaimWhenDue());
}

void UpdateTimeBasedRewardSO::OnDisable() {
    updateCoroutine.Stop();
}

Routine UpdateTimeBasedRewardSO::ClaimWhenDue() {
    const Ref<TimeBasedRewardSO> reward = timeBasedRewardSO;
    while (true) {
        co_await Until([reward] { return reward->CanGetReward(); });
        reward->GetReward();
        OnGetReward.Invoke();
        // One claim a frame at most, so that an interval that leaves the reward due cannot hold up the frame.
        co_await NextFrame();
    }
}
