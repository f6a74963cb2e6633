#pragma once

namespace Engine {
template <class T>
class Type;
}

/// One row of the bots' schedule: once more than `Seconds` have passed since the leaderboard was last shown,
/// every bot fights `Times` fights.
class FightTimesPerPeriod {
public:
    static void Describe(Engine::Type<FightTimesPerPeriod>& type);

    FightTimesPerPeriod() = default;
    FightTimesPerPeriod(int seconds, int times) : seconds(seconds), times(times) {}

    int Seconds() const { return seconds; }
    void SetSeconds(int value) { seconds = value; }
    int Times() const { return times; }
    void SetTimes(int value) { times = value; }

private:
    int seconds = 0;
    int times = 0;
};
