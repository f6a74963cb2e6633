/*
 * Pays an item's reward on a direct call or after a rewarded ad, and reports through two events
 * whether a reward is waiting. Both ways lead to Grant, and the optional flag is the state that
 * Grant, Keep and IsKept share. TellKept reads it back after each change, so the events follow
 * what is stored.
 */
#include "meta/items/ItemRewardGiver.h"

#include "core/persistence/PPrefVariables.h"
#include "engine/content/Type.h"
#include "meta/items/ItemSO.h"
#include "meta/items/ItemSOHelper.h"

using namespace Engine;
using VantorGames::Monetization::RVButtonBehavior;

void ItemRewardGiver::Describe(Type<ItemRewardGiver>& type) {
    type.Field("onRewardKept", &ItemRewardGiver::OnRewardKept);
    type.Field("onNothingKept", &ItemRewardGiver::OnNothingKept);
    type.Field("item", &ItemRewardGiver::item);
    type.Field("rewardedAdButton", &ItemRewardGiver::rewardedAdButton);
    type.Field("keptFlag", &ItemRewardGiver::keptFlag);
    type.Operation("Grant", &ItemRewardGiver::Grant);
    type.Operation("Keep", &ItemRewardGiver::Keep);
}

void ItemRewardGiver::OnWake() {
    if (rewardedAdButton) {
        rewardedAdButton->OnRewardGranted.Add({this, &ItemRewardGiver::HandleAdWatched});
    }
}

void ItemRewardGiver::OnStart() {
    TellKept();
}

void ItemRewardGiver::OnDestroy() {
    if (rewardedAdButton) {
        rewardedAdButton->OnRewardGranted.Remove({this, &ItemRewardGiver::HandleAdWatched});
    }
}

void ItemRewardGiver::Grant() {
    if (keptFlag) {
        // With nothing kept, the claim ends without a payment and without an event.
        if (!keptFlag->GetValue()) {
            return;
        }
        // Cleared before paying, so that nothing that the payment sets off can claim it again.
        keptFlag->SetValue(false);
    }
    // Without an item nothing is paid, but a kept flag has been cleared all the same.
    if (item) {
        ItemSOHelper::GrantReward(*item);
    }
    TellKept();
}

void ItemRewardGiver::Keep() {
    if (!keptFlag) {
        return;
    }
    keptFlag->SetValue(true);
    TellKept();
}

bool ItemRewardGiver::IsKept() const {
    return keptFlag && keptFlag->GetValue();
}

void ItemRewardGiver::HandleAdWatched(RVButtonBehavior::RewardGrantedEventData) {
    Grant();
}

void ItemRewardGiver::TellKept() {
    // IsKept is false without a flag, so every Grant then ends in OnNothingKept.
    if (IsKept()) {
        OnRewardKept.Invoke();
    } else {
        OnNothingKept.Invoke();
    }
}
