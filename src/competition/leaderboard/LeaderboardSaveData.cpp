/*
 * Registers the two saved fields and guards access to the milestone list, whose length may fall
 * short of the index asked for.
 */
#include "competition/leaderboard/LeaderboardSaveData.h"

#include <limits>

#include "engine/content/Type.h"

void LeaderboardSaveData::Describe(Engine::Type<LeaderboardSaveData>& type) {
    type.Field("lastOpenTime", &LeaderboardSaveData::lastOpenTime);
    type.Field("topMilestoneRanks", &LeaderboardSaveData::topMilestoneRanks);
}

int LeaderboardSaveData::GetTopMilestoneRank(int index) const {
    const bool isListed = index >= 0 && index < static_cast<int>(topMilestoneRanks.size());
    return isListed ? topMilestoneRanks[index] : std::numeric_limits<int>::max();
}

void LeaderboardSaveData::SetTopMilestoneRank(int value, int index) {
    if (index < 0) {
        return;
    }
    if (index >= static_cast<int>(topMilestoneRanks.size())) {
        // Gaps are filled with the largest int, matching what the getter reports: setting index 2
        // in a one-entry list leaves entry 1 unpassed.
        topMilestoneRanks.resize(index + 1, std::numeric_limits<int>::max());
    }
    topMilestoneRanks[index] = value;
}
