// The leaderboard's last showing and the best place that the player has passed. Each showing lets the bots
// fight for the time since the last one and ranks everyone again.

#include "competition/leaderboard/LeaderboardManagerSO.h"
#include "fuzz/SavedRecordFuzzer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return FuzzSavedRecord("leaderboard/manager", "leaderboard", data, size, [](SavedDataSO<>& asset) {
        auto& leaderboard = dynamic_cast<LeaderboardManagerSO&>(asset);
        const int rank = leaderboard.PlayerRank();
        leaderboard.TriggerSimulation();
        leaderboard.TrackPassingMilestone(rank, leaderboard.PlayerRank());
    });
}
