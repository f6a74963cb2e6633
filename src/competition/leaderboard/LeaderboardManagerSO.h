#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "competition/leaderboard/FightTimesPerPeriod.h"
#include "competition/leaderboard/LeaderboardSaveData.h"
#include "competition/leaderboard/PersonalInfo.h"
#include "core/data/ListVariable.h"
#include "core/data/TypedVariables.h"

class PvPArenaSO;

/// The leaderboard behind the screen: everyone in the player database ranked by points, highest first. Each
/// showing lets the bots fight the fights they would have fought since the last one, and a climb of the
/// player past a tracked rank better than any before is announced on the bus. Its record keeps the time of
/// the last showing and that best rank.
class LeaderboardManagerSO : public SavedDataSO<LeaderboardSaveData> {
public:
    using PlayerList = ListVariable<std::shared_ptr<PersonalInfo>>;
    using PointsChange = Quenloft::Events::ValueDataChanged<float>;

    static void Describe(Engine::Type<LeaderboardManagerSO>& type);

    /// The database's players as they were when first asked for, ranked as of the last sort.
    const PersonalInfoList& Entries();
    /// Of the local player, from 0 for the leader; -1 when the player is not among the entries.
    int PlayerRank();
    std::int64_t LastOpenTime();
    void SetLastOpenTime(std::int64_t value);
    const std::vector<FightTimesPerPeriod>& Periods() const { return periods; }

    /// Highest points first. Players with equal points come out in no set order, and points that are not
    /// a number rank below all others.
    void Sort();
    /// For each showing: fights the fights that are due since the last one, if any are.
    void TriggerSimulation();
    /// Every bot fights that many times, in arenas drawn at random, and the entries are sorted again.
    void Simulate(int fightTimes);
    /// Announces the tightest milestone passed on the way from one rank to the other, if it is the best yet.
    void TrackPassingMilestone(int previousPlayerRank, int currentPlayerRank);
    void OnPlayerNumOfPointsChanged(PointsChange change);

    /// Sorts the entries after the record is read.
    void Load() override;
    /// Never shown, and no milestone passed: both milestone entries lie just beyond the loosest milestone.
    std::shared_ptr<LeaderboardSaveData> DefaultData() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SortEntries();
    /// The milestone entries of a record that nothing has passed.
    int UnpassedMilestoneRank() const;
    /// The last row in list order that so much time has outrun; none when there is none.
    const FightTimesPerPeriod* DuePeriod(std::int64_t elapsedSeconds) const;
    void Fight(PersonalInfo& bot);

    Engine::Ref<PlayerList> playerDatabaseSO;
    /// The local player's points, whose changes may move the player's rank.
    Engine::Ref<FloatVariable> playerNumOfPoints;
    std::vector<Engine::Ref<PvPArenaSO>> arenas;
    /// 0-based ranks, loosest first.
    std::vector<int> trackingMilestones;
    /// Shortest first: the last row that qualifies is taken.
    std::vector<FightTimesPerPeriod> periods;

    PersonalInfoList entries;
    bool hasEntries = false;
};
