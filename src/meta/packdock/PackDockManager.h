#pragma once

#include <memory>

#include "core/helpers/Singleton.h"
#include "meta/packdock/GachaPackDockSO.h"

namespace GachaSystem::Core {
class GachaPack;
}

/// The pack dock's one controller. Every change of a slot goes through it: it keeps the waiting slots' states
/// in step with how many slots may unlock and queue at once, and tells the screens on the event bus. Apart
/// from TryToAddPack it trusts the screens to offer each action only where it fits.
class PackDockManager : public Singleton<PackDockManager> {
public:
    using Slot = std::shared_ptr<GachaPackDockSlot>;
    using Pack = std::shared_ptr<GachaSystem::Core::GachaPack>;

    static void Describe(Engine::Type<PackDockManager>& type);

    /// None for an index that names no slot.
    virtual Slot GetGachaPackDockSlot(int index);
    /// Finishes the running unlock once its time is over, and then those of the queued slots that the time
    /// left over covers; with `isAccumalation` the next queued slot also starts with what is left.
    virtual void CheckToUnlockSlots(bool isAccumalation);
    /// `isAutoSetUnlockTime` starts the clock now; otherwise the slot keeps the start that it has.
    virtual void StartUnlock(Slot gachaPackDockSlot, bool isAutoSetUnlockTime);
    virtual void UnlockNow(Slot gachaPackDockSlot);
    /// Takes a rewarded ad's worth of time off the unlock.
    virtual void ReduceUnlockTime(Slot gachaPackDockSlot);
    virtual void Enqueue(Slot gachaPackDockSlot);
    /// Puts this very pack into the first empty slot. False, with nothing changed, for none or a full dock.
    virtual bool TryToAddPack(Pack gachaPack);
    virtual void UpdateSlotStates();
    /// Hands the slot's pack to the pack opening and empties the slot. A slot without a pack object keeps
    /// what it holds.
    virtual void OpenSlot(Slot gachaPackDockSlot);
    virtual void ReplacePack(Slot gachaPackDockSlot, Pack gachaPack);
    /// Opens the slot's pack first, if it has one.
    virtual void CollectAndReplacePack(Slot gachaPackDockSlot, Pack gachaPack);

    Engine::Ref<::GachaPackDockSO> GachaPackDockSO() const { return gachaPackDockSO; }
    std::shared_ptr<GachaPackDockData> GetGachaPackDockData() const { return gachaPackDockSO->Data(); }
    bool IsQueueable() const;
    bool IsFull() const;
    bool IsFullUnlockedSlots() const;

protected:
    void OnStart() override;

private:
    const std::vector<Slot>& Slots() const { return GetGachaPackDockData()->gachaPackDockSlots; }
    /// The next queued slot, passing over indices whose slot has left the queue some other way.
    Slot DequeueQueuedSlot();
    static void RaiseUnpackStart(const Pack& gachaPack);

    Engine::Ref<::GachaPackDockSO> gachaPackDockSO;
};
