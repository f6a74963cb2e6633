/*
 * Ties a rewarded ad button to one dock slot. Waking subscribes to the reward, and each reward
 * goes to PackDockManager, which moves the slot's start back and finishes the unlock if its time
 * is then over. Setup only swaps the slot and leaves the subscription alone.
 */
#include "meta/packdock/PackDockOpenByAdsButton.h"

#include "engine/content/Type.h"
#include "meta/packdock/PackDockManager.h"

using namespace Engine;
using VantorGames::Monetization::RVButtonBehavior;

void PackDockOpenByAdsButton::Describe(Type<PackDockOpenByAdsButton>& type) {
    type.Field("button", &PackDockOpenByAdsButton::button);
    type.Operation("Setup", &PackDockOpenByAdsButton::Setup);
}

void PackDockOpenByAdsButton::OnWake() {
    button->OnRewardGranted.Add({this, &PackDockOpenByAdsButton::OnRewardGranted});
}

void PackDockOpenByAdsButton::OnDestroy() {
    if (button) {
        button->OnRewardGranted.Remove({this, &PackDockOpenByAdsButton::OnRewardGranted});
    }
}

void PackDockOpenByAdsButton::Setup(Slot slot) {
    gachaPackDockSlot = std::move(slot);
}

void PackDockOpenByAdsButton::OnRewardGranted(RVButtonBehavior::RewardGrantedEventData) {
    // A reward that comes before Setup has no slot to act on.
    if (gachaPackDockSlot) {
        PackDockManager::Instance()->ReduceUnlockTime(gachaPackDockSlot);
    }
}
