#pragma once

#include "engine/object/EventList.h"
#include "engine/scene/Component.h"

class TimeBasedRewardSO;

/// Claims a timed reward whenever it comes due, while enabled, and tells content so.
class UpdateTimeBasedRewardSO : public Engine::Component {
public:
    static void Describe(Engine::Type<UpdateTimeBasedRewardSO>& type);

    Engine::EventList<> OnGetReward;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine ClaimWhenDue();

    Engine::Ref<TimeBasedRewardSO> timeBasedRewardSO;
    Engine::RoutineHandle updateCoroutine;
};
