// The trophy road's claims, which loading lays over the road's milestones; the road then works out which
// milestones the player's medals unlock, and which can be claimed.

#include "competition/trophyroad/TrophyRoadSO.h"
#include "fuzz/SavedRecordFuzzer.h"

using VantorGames::PvP::TrophyRoad::TrophyRoadSO;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return FuzzSavedRecord("trophyroad/road", "trophy-road", data, size, [](SavedDataSO<>& asset) {
        auto& road = dynamic_cast<TrophyRoadSO&>(asset);
        road.TryUnlockMilestones(false);
        road.GetClaimableCount();
    });
}
