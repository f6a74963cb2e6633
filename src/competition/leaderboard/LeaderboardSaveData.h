#pragma once

#include <cstdint>
#include <vector>

#include "core/persistence/SavedDataSO.h"

/// The leaderboard as it is saved: when it was last shown, and the best rank milestone that the player has
/// passed.
class LeaderboardSaveData : public SavedData {
public:
    static void Describe(Engine::Type<LeaderboardSaveData>& type);

    /// An entry that the list lacks reads as the largest int: no milestone passed yet.
    int GetTopMilestoneRank(int index) const;
    /// Grows the list as far as the index needs.
    void SetTopMilestoneRank(int value, int index);

    /// Whole seconds since 1970-01-01 UTC; 0 for never.
    std::int64_t lastOpenTime = 0;
    /// Entry 0 is the best (smallest) milestone rank passed. Later entries are kept, and never read.
    std::vector<int> topMilestoneRanks;
};
