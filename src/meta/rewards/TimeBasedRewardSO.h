#pragma once

#include <string>

#include "core/persistence/PPrefVariables.h"
#include "engine/base/DateTime.h"

/// A reward that can be claimed once per interval, such as a free gift every few hours. The stored text is
/// the last claim's local time as a tick count.
class TimeBasedRewardSO : public PPrefStringVariable {
public:
    static void Describe(Engine::Type<TimeBasedRewardSO>& type);

    /// Seconds.
    virtual int CoolDownInterval() const { return coolDownInterval; }
    virtual void SetCoolDownInterval(int value) { coolDownInterval = value; }
    /// The stored text itself.
    virtual std::string LastRewardTimeText() const { return GetValue(); }
    virtual void SetLastRewardTimeText(std::string value) { SetValue(std::move(value)); }
    /// What is left of the interval, as "01h05m03s"; whole days are not shown.
    virtual std::string RemainingTimeText() const;
    /// What is left, as "05:03"; hours are not shown.
    virtual std::string RemainingTimeInMinuteText() const;
    /// Once more than the interval has passed since the last claim.
    virtual bool CanGetReward() const;
    /// The earliest time when the stored text is no tick count, as if nothing had been claimed.
    virtual Engine::DateTime LastRewardTime() const;
    void SetLastRewardTime(Engine::DateTime value);
    /// The local clock.
    virtual Engine::DateTime Now() const;

    /// Claims every whole interval that has passed, and returns how many; the part of an interval that has
    /// passed since counts towards the next. A clock put back before the last claim claims nothing.
    virtual int GetRewardByAmount();
    virtual void GetReward();
    /// Makes the reward available at once.
    virtual void ResetTime();
    /// Writes the time left to the log.
    virtual void RemainingTime();

protected:
    /// Since the last claim.
    double ElapsedSeconds() const;

private:
    Engine::TimeSpan Remaining() const;

    int coolDownInterval = 0;
};
