#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/DateTime.h"
#include "engine/object/CallbackList.h"
#include "meta/packdock/GachaPackDockSlotState.h"

namespace GachaSystem::Core {
class GachaPack;
}

namespace Engine {
template <class T>
class Type;
}

/// One place of the pack dock: the pack that it holds, where that pack stands, and when its unlock began.
/// The dock's saved record keeps the guid, the unlock time and the state; the pack object is found again
/// from the guid when the record loads.
class GachaPackDockSlot : public Engine::Record {
public:
    static void Describe(Engine::Type<GachaPackDockSlot>& type);

    GachaPackDockSlot() = default;

    /// None while the slot is empty, and also when its saved guid names no pack that the game knows.
    virtual std::shared_ptr<GachaSystem::Core::GachaPack> GachaPack() const { return gachaPack; }
    /// Also notes the pack's guid and unlock time for the record; none notes no guid and a time of -1.
    virtual void SetGachaPack(std::shared_ptr<GachaSystem::Core::GachaPack> value);

    virtual bool HasPlayedFillAnim() const { return hasPlayedFillAnim; }
    virtual void SetHasPlayedFillAnim(bool value) { hasPlayedFillAnim = value; }

    /// The local time at which the unlock began; the earliest time when none is noted or the note is no
    /// tick count.
    virtual Engine::DateTime StartUnlockTime() const;
    virtual void SetStartUnlockTime(Engine::DateTime value);
    /// Whether the noted start reads as a time.
    bool HasStartUnlockTime() const;

    /// Of the unlock; negative once it is over.
    virtual Engine::TimeSpan RemainingTimeFromSeconds() const;
    /// Since the unlock began, by the local clock.
    virtual Engine::TimeSpan Interval() const;
    /// Once more time than the pack's unlock time has passed.
    virtual bool CanGetReward() const;
    /// Whether one rewarded ad opens the pack at once: the time left of a running unlock, or the whole
    /// unlock time of a pack that waits, is no more than an ad takes off.
    virtual bool CanOpenNowByAds() const;

    virtual GachaPackDockSlotState State() const { return state; }
    /// Tells OnStateChanged only of a change. Emptying the slot lets go of its pack.
    virtual void SetState(GachaPackDockSlotState value);

    /// Seconds: the pack's own, or else what the record noted for the pack that it no longer finds.
    int UnlockedDuration() const;
    /// Holds a pack by its record, but the game knows no pack of that guid.
    bool IsUnavailable() const;

    void OnBeforeSerialize();
    void OnAfterDeserialize();

    /// (old state, new state)
    Engine::CallbackList<GachaPackDockSlotState, GachaPackDockSlotState> OnStateChanged;

    /// The unlock's start as the decimal text of a local tick count; none until an unlock starts.
    std::optional<std::string> startUnlockTime;
    std::optional<std::string> gachaPackGUID;
    /// Seconds; -1 once the slot has been emptied, 0 on one that never held a pack.
    int gachaPackUnlockedDuration = 0;

private:
    std::shared_ptr<GachaSystem::Core::GachaPack> gachaPack;
    /// Nothing reads it.
    bool hasPlayedFillAnim = true;
    GachaPackDockSlotState state = GachaPackDockSlotState::Empty;
    /// The state as the record stores it: its number, which may name no member when the file is damaged.
    int storedState = static_cast<int>(GachaPackDockSlotState::Empty);
};
