#pragma once

#include "meta/rewards/TimeBasedRewardSO.h"

/// A reward that can be claimed once a local day. A claim sets the interval to what is left of the day, and
/// the interval lives in a variable of its own.
class DayBasedRewardSO : public TimeBasedRewardSO {
public:
    static void Describe(Engine::Type<DayBasedRewardSO>& type);

    int CoolDownInterval() const override;
    void SetCoolDownInterval(int value) override;
    /// Once the interval has passed, and never twice on one local day.
    bool CanGetReward() const override;
    void GetReward() override;

private:
    Engine::Ref<PPrefIntVariable> coolDownIntervalPPref;
};
