#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "core/persistence/SavedDataSO.h"
#include "meta/packdock/GachaPackDockSlot.h"

/// The pack dock as it is saved: its slots in order, and the indices of the slots that wait to unlock, first
/// come first.
class GachaPackDockData : public SavedData {
public:
    static void Describe(Engine::Type<GachaPackDockData>& type);

    GachaPackDockData() = default;

    /// Appends the slot's index; nothing for a slot that is not in the list.
    virtual void Enqueue(const std::shared_ptr<GachaPackDockSlot>& gachaPackDockSlot);
    /// Takes the first index out, and gives its slot; none when the queue is empty or the index names no
    /// slot.
    virtual std::shared_ptr<GachaPackDockSlot> Dequeue();

    std::vector<std::shared_ptr<GachaPackDockSlot>> gachaPackDockSlots;
    std::deque<int> gachaPackDockSlotIndexQueue;
};
