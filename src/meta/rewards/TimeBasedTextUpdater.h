#pragma once

#include <string>

#include "core/gui/TextAdapter.h"
#include "engine/scene/Component.h"

class TimeBasedRewardSO;

/// Shows what is left of a timed reward's interval, brought up to date every second of game time while
/// enabled.
class TimeBasedTextUpdater : public Engine::Component {
public:
    static void Describe(Engine::Type<TimeBasedTextUpdater>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine ShowEverySecond();

    std::string preContent;  ///< Put before the time.
    Quenloft::GUI::TextAdapter timerText;
    Engine::Ref<TimeBasedRewardSO> timeBasedRewardSO;
    bool getTimeInMinute = false;  ///< Minutes and seconds only.
    Engine::RoutineHandle updateCoroutine;
};
