/*
 * Holds one slot's pack, state and unlock start, and answers every timing question from these and
 * the local clock. Nothing counts down here: the time passed is worked out anew on each call, so
 * moving the start back is what shortens an unlock. Assigning a pack also notes its guid and
 * duration, which keeps the timing working when the pack object is not there.
 */
#include "meta/packdock/GachaPackDockSlot.h"

#include "engine/content/Type.h"
#include "engine/services/Clock.h"
#include "meta/gacha/GachaPack.h"
#include "meta/packdock/GachaPackDockConfigs.h"

using namespace Engine;

void GachaPackDockSlot::Describe(Type<GachaPackDockSlot>& type) {
    type.Field("startUnlockTime", &GachaPackDockSlot::startUnlockTime);
    type.Field("gachaPackGUID", &GachaPackDockSlot::gachaPackGUID);
    type.Field("gachaPackUnlockedDuration", &GachaPackDockSlot::gachaPackUnlockedDuration);
    type.Field("state", &GachaPackDockSlot::storedState);
}

void GachaPackDockSlot::SetGachaPack(std::shared_ptr<GachaSystem::Core::GachaPack> value) {
    gachaPack = std::move(value);
    if (gachaPack) {
        gachaPackGUID = gachaPack->Guid();
        gachaPackUnlockedDuration = gachaPack->UnlockedDuration();
    } else {
        gachaPackGUID.reset();
        gachaPackUnlockedDuration = -1;
    }
}

DateTime GachaPackDockSlot::StartUnlockTime() const {
    // Missing and unreadable text both end as the default DateTime; only HasStartUnlockTime tells
    // these from a real start.
    const std::optional<DateTime> start =
        startUnlockTime ? DateTime::ParseTicks(*startUnlockTime) : std::nullopt;
    return start.value_or(DateTime());
}

void GachaPackDockSlot::SetStartUnlockTime(DateTime value) {
    startUnlockTime = std::to_string(value.Ticks());
}

bool GachaPackDockSlot::HasStartUnlockTime() const {
    return startUnlockTime && DateTime::ParseTicks(*startUnlockTime);
}

TimeSpan GachaPackDockSlot::RemainingTimeFromSeconds() const {
    return TimeSpan::FromSeconds(UnlockedDuration() - Interval().TotalSeconds());
}

TimeSpan GachaPackDockSlot::Interval() const {
    return Clock::LocalNow() - StartUnlockTime();
}

bool GachaPackDockSlot::CanGetReward() const {
    return Interval().TotalSeconds() > UnlockedDuration();
}

bool GachaPackDockSlot::CanOpenNowByAds() const {
    const int secondsPerAd = GachaPackDockConfigs::Current().UNLOCK_TIME_PER_RV;
    // If an ad takes off 1800 seconds, a running unlock of 7200 qualifies once 1800 or less are
    // left, while a waiting pack of 7200 does not.
    if (state == GachaPackDockSlotState::Unlocking) {
        return RemainingTimeFromSeconds().TotalSeconds() <= secondsPerAd;
    }
    return secondsPerAd >= UnlockedDuration();
}

void GachaPackDockSlot::SetState(GachaPackDockSlotState value) {
    if (value == state) {
        return;
    }
    const GachaPackDockSlotState old = state;
    state = value;
    // The pack goes before the listeners are told, so on a change to Empty they already find no
    // pack, no guid and a duration of -1.
    if (value == GachaPackDockSlotState::Empty) {
        SetGachaPack(nullptr);
    }
    OnStateChanged.Invoke(old, value);
}

int GachaPackDockSlot::UnlockedDuration() const {
    return gachaPack ? gachaPack->UnlockedDuration() : gachaPackUnlockedDuration;
}

bool GachaPackDockSlot::IsUnavailable() const {
    return !gachaPack && state != GachaPackDockSlotState::Empty;
}

void GachaPackDockSlot::OnBeforeSerialize() {
    storedState = static_cast<int>(state);
}

void GachaPackDockSlot::OnAfterDeserialize() {
    state = static_cast<GachaPackDockSlotState>(storedState);
}
