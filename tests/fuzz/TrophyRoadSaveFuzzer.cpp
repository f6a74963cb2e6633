// The trophy road's claims, which loading lays over the road's milestones.

#include "fuzz/SavedRecordFuzzer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return FuzzSavedRecord("trophyroad/road", "trophy-road", data, size);
}
