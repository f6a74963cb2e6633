#include "competition/leaderboard/LeaderboardManagerSO.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ranges>

#include "competition/leaderboard/LeaderboardEventCode.h"
#include "core/events/GameEventHandler.h"
#include "engine/base/Random.h"
#include "engine/content/Type.h"
#include "engine/services/Clock.h"
#include "meta/arenas/PvPArenaSO.h"

using namespace Engine;
using Quenloft::Events::GameEventHandler;

namespace {

constexpr float winChance = 0.5f;

/// Points that are not a number rank below every number, so that the order stays a strict weak one.
bool RanksAbove(float points, float otherPoints) {
    if (std::isnan(points)) {
        return false;
    }
    return std::isnan(otherPoints) || points > otherPoints;
}

}  // namespace

void LeaderboardManagerSO::Describe(Type<LeaderboardManagerSO>& type) {
    type.Base<SavedDataSO<>>();
    type.Field("playerDatabaseSO", &LeaderboardManagerSO::playerDatabaseSO);
    type.Field("playerNumOfPoints", &LeaderboardManagerSO::playerNumOfPoints);
    type.Field("arenas", &LeaderboardManagerSO::arenas);
    type.Field("trackingMilestones", &LeaderboardManagerSO::trackingMilestones);
    type.Field("periods", &LeaderboardManagerSO::periods);
}

void LeaderboardManagerSO::OnEnable() {
    SavedDataSO::OnEnable();
    if (playerNumOfPoints) {
        playerNumOfPoints->onValueChanged.Add({this, &LeaderboardManagerSO::OnPlayerNumOfPointsChanged});
    }
}

void LeaderboardManagerSO::OnDisable() {
    if (playerNumOfPoints) {
        playerNumOfPoints->onValueChanged.Remove({this, &LeaderboardManagerSO::OnPlayerNumOfPointsChanged});
    }
    SavedDataSO::OnDisable();
}

const PersonalInfoList& LeaderboardManagerSO::Entries() {
    if (!hasEntries) {
        hasEntries = true;
        if (playerDatabaseSO) {
            entries = playerDatabaseSO->GetItemsAlloc();
            // A list of players may hold a none, who is nobody to rank or show.
            std::erase(entries, nullptr);
        }
        SortEntries();
    }
    return entries;
}

int LeaderboardManagerSO::PlayerRank() {
    const PersonalInfoList& ranked = Entries();
    const auto local = std::ranges::find_if(
        ranked, [](const std::shared_ptr<PersonalInfo>& player) { return player->isLocal(); });
    return local == ranked.end() ? -1 : static_cast<int>(local - ranked.begin());
}

std::int64_t LeaderboardManagerSO::LastOpenTime() {
    return Data()->lastOpenTime;
}

void LeaderboardManagerSO::SetLastOpenTime(std::int64_t value) {
    Data()->lastOpenTime = value;
}

void LeaderboardManagerSO::Sort() {
    if (hasEntries) {
        SortEntries();
    } else {
        // The first read takes the players and sorts them.
        Entries();
    }
}

void LeaderboardManagerSO::SortEntries() {
    // Each player's points are read once, so that the order cannot shift under the sort.
    struct Ranked {
        float points;
        std::shared_ptr<PersonalInfo> player;
    };
    std::vector<Ranked> ranked;
    ranked.reserve(entries.size());
    for (std::shared_ptr<PersonalInfo>& player : entries) {
        ranked.push_back({player->GetTotalNumOfPoints(), std::move(player)});
    }
    std::ranges::sort(ranked, RanksAbove, &Ranked::points);
    for (size_t index = 0; index < ranked.size(); ++index) {
        entries[index] = std::move(ranked[index].player);
    }
}

void LeaderboardManagerSO::TriggerSimulation() {
    const std::int64_t now = Clock::UnixSeconds();
    const std::int64_t lastOpenTime = LastOpenTime();
    // A damaged record may hold any time at all: one too long ago to count from is as long ago as can be.
    std::int64_t elapsed = 0;
    if (__builtin_sub_overflow(now, lastOpenTime, &elapsed)) {
        elapsed = lastOpenTime < 0 ? std::numeric_limits<std::int64_t>::max()
                                   : std::numeric_limits<std::int64_t>::min();
    }
    // A first showing, or a clock put back, starts the count from now.
    if (lastOpenTime == 0 || elapsed < 0) {
        SetLastOpenTime(now);
        return;
    }

    // Until a row is due the time keeps adding up, towards a later showing.
    if (const FightTimesPerPeriod* period = DuePeriod(elapsed)) {
        SetLastOpenTime(now);
        Simulate(period->Times());
    }
}

const FightTimesPerPeriod* LeaderboardManagerSO::DuePeriod(std::int64_t elapsedSeconds) const {
    const auto due = std::ranges::find_if(
        periods | std::views::reverse,
        [elapsedSeconds](const auto& period) { return period.Seconds() < elapsedSeconds; });
    return due == periods.rend() ? nullptr : &*due;
}

void LeaderboardManagerSO::Simulate(int fightTimes) {
    if (arenas.empty()) {
        return;
    }
    // A copy, should a bot's change of points reach back to the ranking.
    const PersonalInfoList players = Entries();
    for (const std::shared_ptr<PersonalInfo>& player : players) {
        if (player->isLocal()) {
            continue;
        }
        for (int fight = 0; fight < fightTimes; ++fight) {
            Fight(*player);
        }
    }
    Sort();
}

void LeaderboardManagerSO::Fight(PersonalInfo& bot) {
    const PvPArenaSO& arena = *arenas[Random::Range(0, static_cast<int>(arenas.size()))];
    const bool isWon = Random::Value() < winChance;
    // A lost fight's points are the arena's own, and take points away when they are negative.
    bot.SetTotalNumOfPoints(bot.GetTotalNumOfPoints() +
                            (isWon ? arena.WonNumOfPoints() : arena.LostNumOfPoints()));
}

void LeaderboardManagerSO::TrackPassingMilestone(int previousPlayerRank, int currentPlayerRank) {
    if (currentPlayerRank >= previousPlayerRank) {
        return;
    }
    // Milestones run loosest first, so the last one above the rank is the tightest that it has passed.
    const auto passed =
        std::ranges::find_if(trackingMilestones | std::views::reverse,
                             [currentPlayerRank](int rank) { return rank > currentPlayerRank; });
    if (passed == trackingMilestones.rend()) {
        return;
    }

    const int milestone = *passed;
    LeaderboardSaveData& data = *Data();
    if (milestone < data.GetTopMilestoneRank(0)) {
        data.SetTopMilestoneRank(milestone, 0);
        GameEventHandler::Invoke(LeaderboardEventCode::OnTopMilestoneRankPassed, {milestone});
    }
}

void LeaderboardManagerSO::OnPlayerNumOfPointsChanged(PointsChange) {
    const int previousPlayerRank = PlayerRank();
    Sort();
    TrackPassingMilestone(previousPlayerRank, PlayerRank());
}

void LeaderboardManagerSO::Load() {
    SavedDataSO::Load();
    Sort();
}

std::shared_ptr<LeaderboardSaveData> LeaderboardManagerSO::DefaultData() {
    const auto data = std::make_shared<LeaderboardSaveData>();
    data->topMilestoneRanks = {UnpassedMilestoneRank(), UnpassedMilestoneRank()};
    return data;
}

int LeaderboardManagerSO::UnpassedMilestoneRank() const {
    // Without milestones nothing is tracked, and any milestone authored later is still to be passed.
    if (trackingMilestones.empty() || trackingMilestones.front() == std::numeric_limits<int>::max()) {
        return std::numeric_limits<int>::max();
    }
    return trackingMilestones.front() + 1;
}
