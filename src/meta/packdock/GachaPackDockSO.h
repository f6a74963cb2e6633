#pragma once

#include <memory>
#include <vector>

#include "core/persistence/SavedDataSO.h"
#include "meta/packdock/GachaPackDockData.h"

namespace GachaSystem::Core {
class GachaPacksList;
}

/// The saved pack dock. Loading gives it as many slots as it is authored with, finds each saved pack again
/// in the pack list, and sets right what a damaged file left inconsistent, so that no pack that can still be
/// read is lost.
class GachaPackDockSO : public SavedDataSO<GachaPackDockData> {
public:
    static void Describe(Engine::Type<GachaPackDockSO>& type);

    void Save() override;
    void Load() override;

    /// The loaded record's slots, in order.
    std::vector<std::shared_ptr<GachaPackDockSlot>>& GachaPackDockSlots() {
        return Data()->gachaPackDockSlots;
    }
    int SlotAmount() const { return slotAmount; }

private:
    void AddMissingSlots(GachaPackDockData& data) const;
    void FindPacks(GachaPackDockData& data) const;
    static void MendSlots(GachaPackDockData& data);
    static void MendQueue(GachaPackDockData& data);

    Engine::Ref<GachaSystem::Core::GachaPacksList> gachaPacksList;
    int slotAmount = 0;
};
