// The leaderboard's last showing and the best place that the player has passed.

#include "fuzz/SavedRecordFuzzer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return FuzzSavedRecord("leaderboard/manager", "leaderboard", data, size);
}
