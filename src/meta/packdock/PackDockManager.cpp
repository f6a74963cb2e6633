/*
 * Moves dock slots through waiting, queued, unlocking, unlocked and empty, on requests from the
 * screens and on the passing of time. Most actions set one slot's state and then call
 * UpdateSlotStates, which brings the waiting slots in line with the unlock and queue limits and
 * raises the dock's update event. No timer runs here: an unlock finishes when CheckToUnlockSlots
 * is called and finds its time over. Slots and queue live in the saved record, and the queue holds
 * slot indices, which count only while their slot is still Queued.
 */
#include "meta/packdock/PackDockManager.h"

#include <algorithm>
#include <vector>

#include "core/events/GameEventHandler.h"
#include "engine/content/Type.h"
#include "engine/services/Clock.h"
#include "meta/gacha/GachaPack.h"
#include "meta/packdock/GachaPackDockConfigs.h"
#include "meta/packdock/GachaPackDockEventCode.h"
#include "meta/unpack/UnpackEventCode.h"

using namespace Engine;
using Quenloft::Events::GameEventHandler;
using State = GachaPackDockSlotState;

namespace {

int CountIn(const std::vector<PackDockManager::Slot>& slots, State state) {
    return static_cast<int>(std::ranges::count_if(
        slots, [state](const PackDockManager::Slot& slot) { return slot->State() == state; }));
}

/// Moves every slot in one of the two states to `to`.
void MoveStates(std::vector<PackDockManager::Slot> slots, State first, State second, State to) {
    for (const PackDockManager::Slot& slot : slots) {
        if (slot->State() == first || slot->State() == second) {
            slot->SetState(to);
        }
    }
}

}  // namespace

void PackDockManager::Describe(Type<PackDockManager>& type) {
    type.Base<Singleton>();
    type.Field("gachaPackDockSO", &PackDockManager::gachaPackDockSO);
}

void PackDockManager::OnStart() {
    // Time that passed while the game was closed counts, and carries over to the queued slots.
    CheckToUnlockSlots(true);
}

PackDockManager::Slot PackDockManager::GetGachaPackDockSlot(int index) {
    const std::vector<Slot>& slots = Slots();
    return index >= 0 && index < static_cast<int>(slots.size()) ? slots[index] : nullptr;
}

void PackDockManager::CheckToUnlockSlots(bool isAccumalation) {
    const std::vector<Slot>& slots = Slots();
    const auto unlocking =
        std::ranges::find_if(slots, [](const Slot& slot) { return slot->State() == State::Unlocking; });
    if (unlocking == slots.end()) {
        return;
    }

    Slot slot = *unlocking;
    const DateTime now = Clock::LocalNow();
    // A clock put back before the start would stretch the unlock without end: it starts over from now.
    if (slot->StartUnlockTime() > now) {
        slot->SetStartUnlockTime(now);
    }

    // Time left over runs on through the queue. With 100 seconds passed, a running pack of 60
    // leaves 40, a queued pack of 30 leaves 10, and a next one of 20 does not fit: it starts with
    // 10 seconds already passed when accumulating, or with its full 20 to go.
    double elapsed = slot->Interval().TotalSeconds();
    if (elapsed - slot->UnlockedDuration() >= 0) {
        while (true) {
            // Read before the state changes, since a listener that empties the slot would leave a
            // duration of -1 to subtract.
            const int duration = slot->UnlockedDuration();
            slot->SetState(State::Unlocked);
            elapsed -= duration;
            slot = DequeueQueuedSlot();
            if (!slot) {
                // The queue has run dry, so the rest of the time is dropped and no slot is left
                // unlocking.
                UpdateSlotStates();
                return;
            }
            if (elapsed - slot->UnlockedDuration() < 0) {
                break;
            }
        }
        // The start has to be in place before StartUnlock, which is told to keep it.
        slot->SetStartUnlockTime(Clock::LocalNow() - TimeSpan::FromSeconds(isAccumalation ? elapsed : 0));
        StartUnlock(slot, false);
    }
    // Also reached when the unlock is still running, so the screens hear of a start that has just
    // been moved.
    UpdateSlotStates();
}

void PackDockManager::StartUnlock(Slot gachaPackDockSlot, bool isAutoSetUnlockTime) {
    if (isAutoSetUnlockTime) {
        gachaPackDockSlot->SetStartUnlockTime(Clock::LocalNow());
    }
    // The state comes first, so that the limit check in UpdateSlotStates counts this slot among
    // the unlocking ones.
    gachaPackDockSlot->SetState(State::Unlocking);
    UpdateSlotStates();
}

void PackDockManager::UnlockNow(Slot gachaPackDockSlot) {
    gachaPackDockSlot->SetState(State::Unlocked);
    UpdateSlotStates();
}

void PackDockManager::ReduceUnlockTime(Slot gachaPackDockSlot) {
    const TimeSpan perAd = TimeSpan::FromSeconds(GachaPackDockConfigs::Current().UNLOCK_TIME_PER_RV);
    // An earlier start makes more time count as passed: if an ad is worth 1800 seconds and 1500
    // are left, the unlock is over by 300 and the check below finishes it. Passing false keeps
    // such a surplus from shortening the slot that starts next.
    gachaPackDockSlot->SetStartUnlockTime(gachaPackDockSlot->StartUnlockTime() - perAd);
    CheckToUnlockSlots(false);
}

void PackDockManager::Enqueue(Slot gachaPackDockSlot) {
    gachaPackDockSlot->SetState(State::Queued);
    const std::shared_ptr<GachaPackDockData> data = GetGachaPackDockData();
    // An index left behind when the slot last left the queue some other way would let it jump the line.
    const auto found = std::ranges::find(data->gachaPackDockSlots, gachaPackDockSlot);
    const int index = static_cast<int>(found - data->gachaPackDockSlots.begin());
    std::erase(data->gachaPackDockSlotIndexQueue, index);
    data->Enqueue(gachaPackDockSlot);
    UpdateSlotStates();
}

bool PackDockManager::TryToAddPack(Pack gachaPack) {
    if (!gachaPack || IsFull()) {
        return false;
    }
    const std::vector<Slot>& slots = Slots();
    // The search cannot come back empty-handed, because IsFull has just found at least one Empty
    // slot.
    const Slot slot =
        *std::ranges::find_if(slots, [](const Slot& each) { return each->State() == State::Empty; });
    // The pack goes in before the state changes, so that listeners of the change find it in the
    // slot.
    slot->SetGachaPack(std::move(gachaPack));
    slot->SetState(State::WaitToUnlock);
    slot->SetHasPlayedFillAnim(false);
    // Raised before the waiting states are brought in line, so a listener may see WaitToUnlock
    // here even while another slot is unlocking.
    GameEventHandler::Invoke(GachaPackDockEventCode::OnAddPackToDock, {slot});
    UpdateSlotStates();
    return true;
}

void PackDockManager::UpdateSlotStates() {
    // A copy: a listener of a slot's change may reach the dock again.
    const std::vector<Slot> slots = Slots();
    // Only the three waiting states are exchanged here. With room for one unlock and two queued,
    // they become WaitToUnlock while nothing unlocks, WaitToQueue while one unlocks and at most
    // one is queued, and WaitForAnotherUnlock once two are queued.
    if (!IsFullUnlockedSlots()) {
        MoveStates(slots, State::WaitForAnotherUnlock, State::WaitToQueue, State::WaitToUnlock);
    } else if (IsQueueable()) {
        MoveStates(slots, State::WaitForAnotherUnlock, State::WaitToUnlock, State::WaitToQueue);
    } else {
        MoveStates(slots, State::WaitToQueue, State::WaitToUnlock, State::WaitForAnotherUnlock);
    }
    GameEventHandler::Invoke(GachaPackDockEventCode::OnGachaPackDockUpdated, {});
}

void PackDockManager::OpenSlot(Slot gachaPackDockSlot) {
    if (!gachaPackDockSlot->GachaPack()) {
        return;
    }
    // The pack is handed over first, because setting the state to Empty clears it from the slot.
    RaiseUnpackStart(gachaPackDockSlot->GachaPack());
    gachaPackDockSlot->SetState(State::Empty);
    // Emptying an Unlocked slot changes neither the unlocking nor the queued count, so the other
    // slots keep their states and the event alone is enough.
    GameEventHandler::Invoke(GachaPackDockEventCode::OnGachaPackDockUpdated, {});
}

void PackDockManager::ReplacePack(Slot gachaPackDockSlot, Pack gachaPack) {
    gachaPackDockSlot->SetGachaPack(std::move(gachaPack));
    // A slot already in WaitToUnlock raises no state change here; the update event is then what
    // reports the new pack.
    gachaPackDockSlot->SetState(State::WaitToUnlock);
    UpdateSlotStates();
}

void PackDockManager::CollectAndReplacePack(Slot gachaPackDockSlot, Pack gachaPack) {
    if (gachaPackDockSlot->GachaPack()) {
        RaiseUnpackStart(gachaPackDockSlot->GachaPack());
    }
    ReplacePack(std::move(gachaPackDockSlot), std::move(gachaPack));
}

bool PackDockManager::IsQueueable() const {
    // Indices of slots that left the queue some other way hold no place in it.
    const std::shared_ptr<GachaPackDockData> data = GetGachaPackDockData();
    const auto queued = std::ranges::count_if(data->gachaPackDockSlotIndexQueue, [&data](int index) {
        const bool isSlot = index >= 0 && index < static_cast<int>(data->gachaPackDockSlots.size());
        return isSlot && data->gachaPackDockSlots[index]->State() == State::Queued;
    });
    return static_cast<int>(queued) < GachaPackDockConfigs::Current().NUMBER_PACK_CAN_QUEUE_AT_SAME_TIME;
}

bool PackDockManager::IsFull() const {
    // A dock with no slots at all also counts as full, which keeps TryToAddPack from searching it.
    return CountIn(Slots(), State::Empty) == 0;
}

bool PackDockManager::IsFullUnlockedSlots() const {
    return CountIn(Slots(), State::Unlocking) >=
           GachaPackDockConfigs::Current().NUMBER_PACK_CAN_UNLOCK_AT_SAME_TIME;
}

PackDockManager::Slot PackDockManager::DequeueQueuedSlot() {
    const std::shared_ptr<GachaPackDockData> data = GetGachaPackDockData();
    while (!data->gachaPackDockSlotIndexQueue.empty()) {
        if (Slot slot = data->Dequeue(); slot && slot->State() == State::Queued) {
            return slot;
        }
    }
    return nullptr;
}

void PackDockManager::RaiseUnpackStart(const Pack& gachaPack) {
    GameEventHandler::Invoke(UnpackEventCode::OnUnpackStart,
                             {nullptr, std::vector<Pack>{gachaPack}, nullptr});
}
