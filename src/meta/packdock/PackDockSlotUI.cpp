/*
 * Draws one dock slot, known only by its index, and keeps it up to date. Dock events lead to two
 * checks: IsCanUpdate compares the state with the last one drawn, and ShowsAnotherPack compares
 * the pack object. InitView then writes what depends on the pack, and UpdateView what depends on
 * the state, including the start and stop of the per-frame unlocking routine. OnWake must have run
 * before Initialize, since UpdateView uses the button found there.
 */
#include "meta/packdock/PackDockSlotUI.h"

#include "core/events/GameEventHandler.h"
#include "engine/base/Numbers.h"
#include "engine/content/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "meta/gacha/GachaPack.h"
#include "meta/items/ItemSOHelper.h"
#include "meta/packdock/GachaPackDockEventCode.h"
#include "meta/packdock/PackDockManager.h"

using namespace Engine;
using Quenloft::Events::GameEventHandler;
using State = GachaPackDockSlotState;

void PackDockSlotUI::Describe(Type<PackDockSlotUI>& type) {
    type.Field("onUpdateRemainingTime", &PackDockSlotUI::OnUpdateRemainingTime);
    type.Field("stateContainers", &PackDockSlotUI::stateContainers);
    type.Field("unavailableContainer", &PackDockSlotUI::unavailableContainer);
    type.Field("unlockedRemainingTimeTxt", &PackDockSlotUI::unlockedRemainingTimeTxt);
    type.Field("unlockedDurationTxtList", &PackDockSlotUI::unlockedDurationTxtList);
    type.Field("namePackTxtList", &PackDockSlotUI::namePackTxtList);
    type.Field("thumbnailImgList", &PackDockSlotUI::thumbnailImgList);
    type.Field("speedUpPriceTxt", &PackDockSlotUI::speedUpPriceTxt);
    type.Field("timeSpanFormat", &PackDockSlotUI::timeSpanFormat);
    type.Field("speedUpPriceFormat", &PackDockSlotUI::speedUpPriceFormat);
    type.Operation("HandleBtnClicked", &PackDockSlotUI::HandleBtnClicked);
}

void PackDockSlotUI::OnWake() {
    m_Button = GetComponent<Button>();
    m_Button->onClick.Add({this, &PackDockSlotUI::HandleBtnClicked});
    GameEventHandler::AddActionEvent(GachaPackDockEventCode::OnAddPackToDock,
                                     GameEventHandler::ParamListener(this, &PackDockSlotUI::OnAddPackToDock));
    GameEventHandler::AddActionEvent(
        GachaPackDockEventCode::OnGachaPackDockUpdated,
        GameEventHandler::Listener(this, &PackDockSlotUI::OnGachaPackDockUpdated));
}

void PackDockSlotUI::OnDestroy() {
    if (m_Button) {
        m_Button->onClick.Remove({this, &PackDockSlotUI::HandleBtnClicked});
    }
    GameEventHandler::RemoveActionEvent(
        GachaPackDockEventCode::OnAddPackToDock,
        GameEventHandler::ParamListener(this, &PackDockSlotUI::OnAddPackToDock));
    GameEventHandler::RemoveActionEvent(
        GachaPackDockEventCode::OnGachaPackDockUpdated,
        GameEventHandler::Listener(this, &PackDockSlotUI::OnGachaPackDockUpdated));
}

PackDockSlotUI::Slot PackDockSlotUI::GetSlot() const {
    return PackDockManager::Instance()->GetGachaPackDockSlot(gachaPackDockSlotIndex);
}

void PackDockSlotUI::Initialize(int index) {
    gachaPackDockSlotIndex = index;
    // The remembered state starts as None, so a first call with any real state draws the view.
    if (IsCanUpdate()) {
        InitView();
        UpdateView();
    }
}

void PackDockSlotUI::OnGachaPackDockUpdated() {
    // A replaced pack may leave the state as it was, and still needs its own picture, name and time.
    const bool isAnotherPack = ShowsAnotherPack();
    // Called on its own line, not inside the condition below, because it also records the state.
    // Behind a short-circuiting "or" it would be skipped for a new pack, and the next event would
    // redraw for nothing.
    const bool isAnotherState = IsCanUpdate();
    if (isAnotherPack) {
        InitView();
    }
    if (isAnotherPack || isAnotherState) {
        UpdateView();
    }
}

void PackDockSlotUI::OnStateChanged(const Payload&) {
    if (IsCanUpdate()) {
        UpdateView();
    }
}

void PackDockSlotUI::OnAddPackToDock(const Payload& payload) {
    const Ref<GachaPackDockSlot> added = payload.TryGet<GachaPackDockSlot>(0);
    // The event reaches every slot view, so the added slot is matched by identity first.
    // IsCanUpdate stays last: run for another slot, it would mark a new state as drawn without
    // drawing it.
    if (added && added == Ref(GetSlot()) && IsCanUpdate()) {
        InitView();
        UpdateView();
    }
}

// Not a plain question: after a change the first call returns true and a second one false. A
// caller that gets true must therefore redraw, or the change is lost.
bool PackDockSlotUI::IsCanUpdate() {
    const State state = GetSlot()->State();
    if (state == currentGachaPackDockSlotState) {
        return false;
    }
    currentGachaPackDockSlotState = state;
    return true;
}

bool PackDockSlotUI::ShowsAnotherPack() const {
    // Compares objects, not contents, so two packs of the same kind still count as different.
    return Ref(GetSlot()->GachaPack()) != shownGachaPack;
}

void PackDockSlotUI::InitView() {
    const Slot slot = GetSlot();
    const auto pack = slot->GachaPack();
    // Recorded before the early return, so that an emptied slot counts as shown too. Otherwise
    // ShowsAnotherPack would stay true and each dock update would redraw.
    shownGachaPack = pack;
    if (slot->State() == State::Empty || !pack) {
        return;
    }

    const Ref<Sprite> thumbnail = ItemSOHelper::GetThumbnailImage(*pack);
    for (const Ref<Image>& image : thumbnailImgList) {
        image->SetSprite(thumbnail);
    }
    for (Quenloft::GUI::TextAdapter& text : namePackTxtList) {
        text.SetText(pack->GetDisplayName());
    }
    // The pack gives its duration in seconds: 3600 becomes a span of one hour, formatted once for
    // all labels.
    const std::string duration = timeSpanFormat.Convert(TimeSpan::FromSeconds(pack->UnlockedDuration()));
    for (Quenloft::GUI::TextAdapter& text : unlockedDurationTxtList) {
        text.SetText(duration);
    }
}

void PackDockSlotUI::UpdateView() {
    const Slot slot = GetSlot();
    const bool isUnavailable = slot->IsUnavailable();
    for (const auto& [state, container] : stateContainers) {
        if (container) {
            // At most the container of the current state is active, and none is while the slot is
            // unavailable.
            container->SetActive(!isUnavailable && state == slot->State());
        }
    }
    if (unavailableContainer) {
        unavailableContainer->SetActive(isUnavailable);
    }
    m_Button->SetInteractable(slot->State() != State::Empty && !isUnavailable);

    // Stopping first keeps a single routine per view when a redraw finds the slot still unlocking,
    // and ends it when the slot has left that state.
    StopUnlocking();
    if (slot->State() == State::Unlocking) {
        unlockingCoroutine = StartRoutine(CR_Unlocking());
    }
}

void PackDockSlotUI::StopUnlocking() {
    if (unlockingCoroutine.IsRunning()) {
        unlockingCoroutine.Stop();
    }
}

Routine PackDockSlotUI::CR_Unlocking() {
    while (true) {
        const Slot slot = GetSlot();
        // A clock put back before the start is mended by the dock's check too, and the unlock runs on.
        if (slot->CanGetReward() || slot->Interval() < TimeSpan()) {
            // The check may change the state, so it is read again. If the slot is no longer
            // unlocking, the routine ends before it sends out another price or time; otherwise the
            // frame goes on as usual.
            PackDockManager::Instance()->CheckToUnlockSlots(false);
            if (slot->State() != State::Unlocking) {
                co_return;
            }
        }

        // Rounds up, so a started unit costs a whole one: 2.1 units show as 3.
        const int price = CeilToInt(SpeedUpPrice::Units(SpeedUpPrice::SecondsLeft(*slot)));
        speedUpPriceTxt.SetText(SpeedUpPrice::Text(speedUpPriceFormat, price));
        OnUpdateRemainingTime.Invoke(slot);
        // Gives control back until the next frame; without it the loop would never let the game go
        // on.
        co_await NextFrame();
    }
}

void PackDockSlotUI::HandleBtnClicked() {
    const Slot slot = GetSlot();
    if (slot->State() == State::Unlocked) {
        // Opening comes before the event, so listeners see the state that the slot has afterwards.
        // The event is sent in either case, with the slot first and the view second, as the info
        // popup reads them.
        PackDockManager::Instance()->OpenSlot(slot);
    }
    GameEventHandler::Invoke(GachaPackDockEventCode::OnGachaPackDockSlotClicked, {slot, Ref(this)});
}
