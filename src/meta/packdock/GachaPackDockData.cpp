/*
 * Queues dock slots by their position in the slot list rather than by pointer, so a queued index
 * holds only while the order of the slots stays the same. Neither operation touches a slot's
 * state.
 */
#include "meta/packdock/GachaPackDockData.h"

#include <algorithm>

#include "engine/content/Type.h"

void GachaPackDockData::Describe(Engine::Type<GachaPackDockData>& type) {
    type.Field("gachaPackDockSlots", &GachaPackDockData::gachaPackDockSlots);
    type.Field("gachaPackDockSlotIndexQueue", &GachaPackDockData::gachaPackDockSlotIndexQueue);
}

void GachaPackDockData::Enqueue(const std::shared_ptr<GachaPackDockSlot>& gachaPackDockSlot) {
    const auto found = std::ranges::find(gachaPackDockSlots, gachaPackDockSlot);
    // The null test matters because the search could match an empty entry in the list.
    if (gachaPackDockSlot && found != gachaPackDockSlots.end()) {
        gachaPackDockSlotIndexQueue.push_back(static_cast<int>(found - gachaPackDockSlots.begin()));
    }
}

std::shared_ptr<GachaPackDockSlot> GachaPackDockData::Dequeue() {
    if (gachaPackDockSlotIndexQueue.empty()) {
        return nullptr;
    }
    const int index = gachaPackDockSlotIndexQueue.front();
    gachaPackDockSlotIndexQueue.pop_front();
    const bool isInRange = index >= 0 && index < static_cast<int>(gachaPackDockSlots.size());
    // The index is already gone from the queue here, so a null result does not prove that the
    // queue is empty.
    return isInRange ? gachaPackDockSlots[index] : nullptr;
}
