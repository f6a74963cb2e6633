/*
 * Runs an endless routine while enabled, which asks the reward for its time left, writes it after
 * a fixed prefix and waits a second before asking again.
 */
#include "meta/rewards/TimeBasedTextUpdater.h"

#include "core/helpers/Yielders.h"
#include "engine/content/Type.h"
#include "meta/rewards/TimeBasedRewardSO.h"

using namespace Engine;

void TimeBasedTextUpdater::Describe(Type<TimeBasedTextUpdater>& type) {
    type.Field("preContent", &TimeBasedTextUpdater::preContent);
    type.Field("timerText", &TimeBasedTextUpdater::timerText);
    type.Field("timeBasedRewardSO", &TimeBasedTextUpdater::timeBasedRewardSO);
    type.Field("getTimeInMinute", &TimeBasedTextUpdater::getTimeInMinute);
}

void TimeBasedTextUpdater::OnEnable() {
    // Stopping the old routine first keeps a repeated enable from leaving two of them writing to
    // the same text.
    updateCoroutine.Stop();
    updateCoroutine = StartRoutine(ShowEverySecond());
}

void TimeBasedTextUpdater::OnDisable() {
    updateCoroutine.Stop();
}

Routine TimeBasedTextUpdater::ShowEverySecond() {
    while (true) {
        const std::string left = getTimeInMinute ? timeBasedRewardSO->RemainingTimeInMinuteText()
                                                 : timeBasedRewardSO->RemainingTimeText();
        // Written before the wait, so the first text does not come a second late.
        timerText.SetText(preContent + left);
        co_await Yielders::Get(1);
    }
}
