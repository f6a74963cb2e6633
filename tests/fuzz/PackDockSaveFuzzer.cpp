// The pack dock's slots, with the packs that wait and open in them.

#include "fuzz/SavedRecordFuzzer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return FuzzSavedRecord("packdock/dock", "pack-dock", data, size);
}
