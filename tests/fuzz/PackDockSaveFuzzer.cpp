// The pack dock's slots, with the packs that wait and open in them. The dock shows each slot's time at once.

#include "fuzz/SavedRecordFuzzer.h"
#include "meta/packdock/GachaPackDockSO.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return FuzzSavedRecord("packdock/dock", "pack-dock", data, size, [](SavedDataSO<>& asset) {
        for (const auto& slot : dynamic_cast<GachaPackDockSO&>(asset).GachaPackDockSlots()) {
            slot->RemainingTimeFromSeconds();
            slot->CanGetReward();
            slot->CanOpenNowByAds();
        }
    });
}
