/*
 * Writes a slot's time into a label, choosing between time left and full duration on each call.
 */
#include "meta/packdock/PackDockUnlockTime.h"

#include "engine/content/Type.h"
#include "meta/packdock/GachaPackDockSlot.h"

using namespace Engine;

void PackDockUnlockTime::Describe(Type<PackDockUnlockTime>& type) {
    type.Field("timeTxt", &PackDockUnlockTime::timeTxt);
    type.Field("timeSpanFormat", &PackDockUnlockTime::timeSpanFormat);
    type.Operation("UpdateView", &PackDockUnlockTime::UpdateView);
}

void PackDockUnlockTime::UpdateView(std::shared_ptr<GachaPackDockSlot> slot) {
    if (!slot) {
        return;
    }
    // With 600 of 3600 seconds left, an unlocking slot shows 600 seconds; in any other state it
    // shows 3600.
    const bool isUnlocking = slot->State() == GachaPackDockSlotState::Unlocking;
    const TimeSpan shown =
        isUnlocking ? slot->RemainingTimeFromSeconds() : TimeSpan::FromSeconds(slot->UnlockedDuration());
    timeTxt.SetText(timeSpanFormat.Convert(shown));
}
