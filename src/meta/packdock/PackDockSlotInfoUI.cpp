/*
 * Follows one clicked slot and offers the actions that its state allows. A click event brings the
 * slot and its view; the old pair is released, InitView fills in the pack and subscribes to both,
 * UpdateView picks the footer buttons, and the popup is shown. From then on state changes and the
 * view's remaining-time event drive the refresh. When the canvas group starts to hide, ReleaseSlot
 * takes the listeners off but keeps both pointers, which the button handlers rely on.
 */
#include "meta/packdock/PackDockSlotInfoUI.h"

#include "core/events/GameEventHandler.h"
#include "core/gui/CanvasGroupVisibility.h"
#include "engine/content/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "meta/gacha/GachaPack.h"
#include "meta/items/ItemSOHelper.h"
#include "meta/packdock/GachaPackDockEventCode.h"
#include "meta/packdock/GachaPackDockSlot.h"
#include "meta/packdock/PackDockManager.h"
#include "meta/packdock/PackDockOpenByAdsButton.h"
#include "meta/packdock/PackDockOpenByGemButton.h"
#include "meta/packdock/PackDockSlotUI.h"

using namespace Engine;
using Quenloft::Events::GameEventHandler;
using VantorGames::Monetization::RVButtonBehavior;
using State = GachaPackDockSlotState;

namespace {

/// Both codes count as a click on a slot.
constexpr GachaPackDockEventCode clickCodes[] = {GachaPackDockEventCode::OnGachaPackDockSlotClicked,
                                                 GachaPackDockEventCode::OnSlotStateChanged};

}  // namespace

void PackDockSlotInfoUI::Describe(Type<PackDockSlotInfoUI>& type) {
    type.Field("onInit", &PackDockSlotInfoUI::OnInit);
    type.Field("onUpdateView", &PackDockSlotInfoUI::OnUpdateView);
    type.Field("onUpdateRemainingTimeEvent", &PackDockSlotInfoUI::OnUpdateRemainingTimeEvent);
    type.Field("canvasGroupVisibility", &PackDockSlotInfoUI::canvasGroupVisibility);
    type.Field("thumbnailImg", &PackDockSlotInfoUI::thumbnailImg);
    type.Field("nameTxt", &PackDockSlotInfoUI::nameTxt);
    type.Field("closeBtn", &PackDockSlotInfoUI::closeBtn);
    type.Field("waitToUnlockButton", &PackDockSlotInfoUI::waitToUnlockButton);
    type.Field("waitToQueueButton", &PackDockSlotInfoUI::waitToQueueButton);
    type.Field("packDockOpenByGemButton", &PackDockSlotInfoUI::packDockOpenByGemButton);
    type.Field("packDockOpenByAdsButton", &PackDockSlotInfoUI::packDockOpenByAdsButton);
    type.Field("packDockOpenNowByAdsButton", &PackDockSlotInfoUI::packDockOpenNowByAdsButton);
    type.Operation("OnCloseBtnClicked", &PackDockSlotInfoUI::OnCloseBtnClicked);
}

// The listeners added here last until OnDestroy, whatever slot is shown. Those on the slot and its
// view come and go with InitView and ReleaseSlot.
void PackDockSlotInfoUI::OnWake() {
    for (const GachaPackDockEventCode code : clickCodes) {
        GameEventHandler::AddActionEvent(
            code, GameEventHandler::ParamListener(this, &PackDockSlotInfoUI::OnGachaPackDockSlotClicked));
    }
    closeBtn->onClick.Add({this, &PackDockSlotInfoUI::OnCloseBtnClicked});
    waitToUnlockButton->onClick.Add({this, &PackDockSlotInfoUI::OnUnlockBtnClicked});
    waitToQueueButton->onClick.Add({this, &PackDockSlotInfoUI::OnQueueBtnClicked});
    canvasGroupVisibility->GetOnStartHideEvent().Subscribe({this, &PackDockSlotInfoUI::GetOnStartHideEvent});
    packDockOpenNowByAdsButton->OnRewardGranted.Add({this, &PackDockSlotInfoUI::OnRewardGranted});
}

void PackDockSlotInfoUI::OnDestroy() {
    for (const GachaPackDockEventCode code : clickCodes) {
        GameEventHandler::RemoveActionEvent(
            code, GameEventHandler::ParamListener(this, &PackDockSlotInfoUI::OnGachaPackDockSlotClicked));
    }
    if (closeBtn) {
        closeBtn->onClick.Remove({this, &PackDockSlotInfoUI::OnCloseBtnClicked});
    }
    if (waitToUnlockButton) {
        waitToUnlockButton->onClick.Remove({this, &PackDockSlotInfoUI::OnUnlockBtnClicked});
    }
    if (waitToQueueButton) {
        waitToQueueButton->onClick.Remove({this, &PackDockSlotInfoUI::OnQueueBtnClicked});
    }
    if (canvasGroupVisibility) {
        canvasGroupVisibility->GetOnStartHideEvent().Unsubscribe(
            {this, &PackDockSlotInfoUI::GetOnStartHideEvent});
    }
    if (packDockOpenNowByAdsButton) {
        packDockOpenNowByAdsButton->OnRewardGranted.Remove({this, &PackDockSlotInfoUI::OnRewardGranted});
    }
    ReleaseSlot();
}

void PackDockSlotInfoUI::OnGachaPackDockSlotClicked(const Payload& payload) {
    const auto slot = payload.TryGet<GachaPackDockSlot>(0).Share();
    const auto view = payload.TryGet<PackDockSlotUI>(1);
    // Both values are needed, as the slot gives the state and the view gives the remaining-time
    // event. An event that lacks either leaves the present slot followed.
    if (!slot || !view) {
        return;
    }
    // Has to come before the two assignments, because it works on the stored pointers. It also
    // keeps a second click on the same slot from adding the same listeners twice.
    ReleaseSlot();
    gachaPackDockSlot = slot;
    packDockSlotUI = view;

    // A slot whose pack the game does not know offers nothing until it is replaced.
    const State state = slot->State();
    // The state is read after PackDockSlotUI has handled its click, so an unlocked slot may
    // already have been opened by then. Unlocked and empty slots have no action to offer here, and
    // no listeners are added for them.
    if (state != State::Unlocked && state != State::Empty && !slot->IsUnavailable()) {
        InitView();
        UpdateView();
        canvasGroupVisibility->Show();
    }
}

void PackDockSlotInfoUI::InitView() {
    if (const auto pack = gachaPackDockSlot->GachaPack()) {
        thumbnailImg->SetSprite(ItemSOHelper::GetThumbnailImage(*pack));
        nameTxt.SetText(pack->GetDisplayName());
    }
    // The gem button and the timed ad button get the slot itself. The open-now button is given
    // none: its reward comes back through OnRewardGranted, which uses the stored slot.
    packDockOpenByGemButton->Setup(gachaPackDockSlot);
    packDockOpenByAdsButton->Setup(gachaPackDockSlot);
    packDockSlotUI->OnUpdateRemainingTime.Add({this, &PackDockSlotInfoUI::OnUpdateRemainingTime});
    gachaPackDockSlot->OnStateChanged.Add({this, &PackDockSlotInfoUI::OnSlotStateChanged});
    // Sent once by hand so that listeners have a time to show at once. The view raises its own
    // event only from its unlocking routine, so a queued or waiting slot would otherwise send
    // none.
    OnUpdateRemainingTimeEvent.Invoke(gachaPackDockSlot);
    OnInit.Invoke(gachaPackDockSlot);
}

void PackDockSlotInfoUI::UpdateView() {
    // The state methods below mostly just turn buttons on, so those of the former state must go
    // off first. Going from WaitToQueue to Queued, for example, the queue button would otherwise
    // stay.
    DisableAllFooterButtons();
    switch (gachaPackDockSlot->State()) {
        case State::WaitToUnlock:
            WaitToUnlockUpdateView();
            break;
        case State::WaitForAnotherUnlock:
            WaitForAnotherUpdateView();
            break;
        case State::Queued:
            QueuedUpdateView();
            break;
        case State::WaitToQueue:
            WaitToQueueUpdateView();
            break;
        case State::Unlocking:
            UnlockingUpdateView();
            break;
        // Any other state leaves the footer without buttons, though OnUpdateView is still raised.
        default:
            break;
    }
    OnUpdateView.Invoke(gachaPackDockSlot);
}

void PackDockSlotInfoUI::DisableAllFooterButtons() {
    SetShown(waitToUnlockButton, false);
    SetShown(waitToQueueButton, false);
    SetShown(packDockOpenByGemButton, false);
    SetShown(packDockOpenByAdsButton, false);
    SetShown(packDockOpenNowByAdsButton, false);
}

void PackDockSlotInfoUI::WaitToUnlockUpdateView() {
    // The ad that opens the pack at once takes the gem button's place here: the player sees unlock
    // and ad, or unlock and gem, but not all three.
    const bool isOneAd = gachaPackDockSlot->CanOpenNowByAds();
    SetShown(waitToUnlockButton, true);
    SetShown(packDockOpenByGemButton, !isOneAd);
    SetShown(packDockOpenNowByAdsButton, isOneAd);
}

void PackDockSlotInfoUI::WaitForAnotherUpdateView() {
    SetShown(packDockOpenByGemButton, true);
    // Unlike in WaitToUnlock, the ad button joins the gem button instead of replacing it.
    SetShown(packDockOpenNowByAdsButton, gachaPackDockSlot->CanOpenNowByAds());
}

void PackDockSlotInfoUI::QueuedUpdateView() {
    SetShown(packDockOpenByGemButton, true);
    SetShown(packDockOpenNowByAdsButton, gachaPackDockSlot->CanOpenNowByAds());
}

void PackDockSlotInfoUI::WaitToQueueUpdateView() {
    SetShown(waitToQueueButton, true);
    SetShown(packDockOpenByGemButton, true);
}

void PackDockSlotInfoUI::UnlockingUpdateView() {
    // The two ad buttons exclude each other, while the gem button is offered either way.
    const bool isOneAd = gachaPackDockSlot->CanOpenNowByAds();
    SetShown(packDockOpenByGemButton, true);
    SetShown(packDockOpenByAdsButton, !isOneAd);
    SetShown(packDockOpenNowByAdsButton, isOneAd);
}

void PackDockSlotInfoUI::OnUpdateRemainingTime(Slot slot) {
    packDockOpenByGemButton->UpdateView();
    // Asked again on each time update, so the ad buttons can swap when CanOpenNowByAds changes
    // without a change of state. The unlock and queue buttons need no touch, as UpdateView has
    // already turned them off.
    UnlockingUpdateView();
    OnUpdateRemainingTimeEvent.Invoke(slot);
}

void PackDockSlotInfoUI::OnSlotStateChanged(State, State newState) {
    // These two states end the popup's use. Any other change, such as WaitForAnotherUnlock to
    // WaitToUnlock, swaps the buttons in place and leaves picture and name alone.
    if (newState == State::Unlocked || newState == State::Empty) {
        Hide();
    } else {
        UpdateView();
    }
}

void PackDockSlotInfoUI::GetOnStartHideEvent() {
    ReleaseSlot();
}

void PackDockSlotInfoUI::OnCloseBtnClicked() {
    Hide();
}

void PackDockSlotInfoUI::OnUnlockBtnClicked() {
    // Hiding first lets the start-hide event drop the slot's listeners, so the state change that
    // follows need not redraw a closing popup. The slot pointer outlives that release and can
    // still be passed on.
    Hide();
    PackDockManager::Instance()->StartUnlock(gachaPackDockSlot, true);
}

void PackDockSlotInfoUI::OnQueueBtnClicked() {
    Hide();
    PackDockManager::Instance()->Enqueue(gachaPackDockSlot);
}

void PackDockSlotInfoUI::OnRewardGranted(RVButtonBehavior::RewardGrantedEventData) {
    // Does not hide by itself: if the slot becomes unlocked while it is still followed,
    // OnSlotStateChanged does that. A reward that arrives after the popup has hidden still goes to
    // the last stored slot.
    PackDockManager::Instance()->UnlockNow(gachaPackDockSlot);
}

void PackDockSlotInfoUI::Hide() {
    canvasGroupVisibility->Hide();
}

// Removes listeners only. Resetting the pointers here could hand null to StartUnlock or Enqueue,
// which run after Hide.
void PackDockSlotInfoUI::ReleaseSlot() {
    if (packDockSlotUI) {
        packDockSlotUI->OnUpdateRemainingTime.Remove({this, &PackDockSlotInfoUI::OnUpdateRemainingTime});
    }
    if (gachaPackDockSlot) {
        gachaPackDockSlot->OnStateChanged.Remove({this, &PackDockSlotInfoUI::OnSlotStateChanged});
    }
}

// Takes the base Component so that the plain, gem and ad buttons can share it, and switches the
// whole object rather than just the control.
void PackDockSlotInfoUI::SetShown(Ref<Component> footer, bool isShown) {
    footer->GetObject()->SetActive(isShown);
}
