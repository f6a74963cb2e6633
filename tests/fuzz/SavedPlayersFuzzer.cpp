// The bots' points, which the player database shares with the bots.

#include "fuzz/SavedRecordFuzzer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return FuzzSavedRecord("players/saved", "players", data, size);
}
