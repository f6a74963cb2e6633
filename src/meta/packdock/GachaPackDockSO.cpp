/*
 * Loads the saved pack dock and repairs what no longer fits together. Load first fills up the
 * slots, then reattaches packs by guid, drops queue entries that point nowhere, and last corrects
 * the slots' states. The new slots must exist before the later steps, which count and walk the
 * whole list.
 */
#include "meta/packdock/GachaPackDockSO.h"

#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Type.h"
#include "engine/services/Clock.h"
#include "meta/gacha/GachaPacksList.h"

using namespace Engine;
using GachaSystem::Core::GachaPack;
using State = GachaPackDockSlotState;

namespace {

bool IsSavedState(State state) {
    // Relies on the order of the enumerators: a state placed outside this range would be reset on
    // every load.
    return state >= State::Empty && state <= State::WaitForAnotherUnlock;
}

bool HasGuid(const GachaPackDockSlot& slot) {
    return slot.gachaPackGUID && !IsBlank(*slot.gachaPackGUID);
}

bool IsQueued(const GachaPackDockData& data, int index) {
    return std::ranges::find(data.gachaPackDockSlotIndexQueue, index) !=
           data.gachaPackDockSlotIndexQueue.end();
}

}  // namespace

void GachaPackDockSO::Describe(Type<GachaPackDockSO>& type) {
    type.Base<SavedDataSO<>>();
    type.Field("gachaPacksList", &GachaPackDockSO::gachaPacksList);
    type.Field("slotAmount", &GachaPackDockSO::slotAmount);
}

void GachaPackDockSO::Save() {
    SavedDataSO::Save();
}

void GachaPackDockSO::Load() {
    SavedDataSO::Load();
    GachaPackDockData& data = *m_Data;
    AddMissingSlots(data);
    FindPacks(data);
    MendQueue(data);
    MendSlots(data);
}

void GachaPackDockSO::AddMissingSlots(GachaPackDockData& data) const {
    // Slots are only ever added; a save with more than slotAmount keeps its extra ones.
    while (static_cast<int>(data.gachaPackDockSlots.size()) < slotAmount) {
        data.gachaPackDockSlots.push_back(std::make_shared<GachaPackDockSlot>());
    }
}

void GachaPackDockSO::FindPacks(GachaPackDockData& data) const {
    for (const std::shared_ptr<GachaPackDockSlot>& slot : data.gachaPackDockSlots) {
        // A slot that already holds its pack is skipped, so its copy is not replaced.
        if (slot->GachaPack() || !HasGuid(*slot) || !gachaPacksList) {
            continue;
        }
        const auto& packs = gachaPacksList->Packs();
        const auto found = std::ranges::find_if(packs, [&slot](const Ref<GachaPack> pack) {
            return pack && pack->Guid() == *slot->gachaPackGUID;
        });
        // A pack that the game no longer knows leaves the slot as it was saved, should a later list know it.
        if (found != packs.end()) {
            // The unlock duration belongs to this slot, so it is set on a copy and the pack in the
            // shared list stays as authored.
            const std::shared_ptr<GachaPack> copy = Instantiate(*found);
            copy->SetUnlockedDuration(slot->gachaPackUnlockedDuration);
            slot->SetGachaPack(copy);
        }
    }
}

void GachaPackDockSO::MendQueue(GachaPackDockData& data) {
    const int slotCount = static_cast<int>(data.gachaPackDockSlots.size());
    // With 4 slots the indices 0 to 3 stay, in their order, while -1 and 4 are removed.
    std::erase_if(data.gachaPackDockSlotIndexQueue,
                  [slotCount](int index) { return index < 0 || index >= slotCount; });
}

void GachaPackDockSO::MendSlots(GachaPackDockData& data) {
    for (size_t index = 0; index < data.gachaPackDockSlots.size(); ++index) {
        GachaPackDockSlot& slot = *data.gachaPackDockSlots[index];
        // Judged by the guid and not by the attached pack, so a slot whose pack was not found in
        // the list still counts as filled.
        const bool hasPack = HasGuid(slot);
        // An unlocking slot without a guid becomes empty, and an out-of-range state with a guid
        // goes back to waiting.
        if (!IsSavedState(slot.State()) || (!hasPack && slot.State() != State::Empty)) {
            // A state that the file cannot have had: the pack, if one is named, waits to unlock again.
            slot.SetState(hasPack ? State::WaitToUnlock : State::Empty);
        } else if (slot.State() == State::Queued && !IsQueued(data, static_cast<int>(index))) {
            // Dequeue only gives out slots whose index is in the queue, so this one would never
            // get its turn.
            slot.SetState(State::WaitToUnlock);
        } else if (slot.State() == State::Unlocking && !slot.HasStartUnlockTime()) {
            // The time of a running unlock is lost: it starts over rather than never ending.
            slot.SetStartUnlockTime(Clock::LocalNow());
        }
    }
}
