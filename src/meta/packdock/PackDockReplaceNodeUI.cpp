/*
 * Shows one slot as a choice and passes clicks on to whoever listens to OnClicked. Setup drops the
 * old subscriptions, takes the new slot, draws its picture and subscribes again. The picture is
 * drawn only there, while the lock display follows each state change. Being selected is not
 * stored: Select and Unselect just raise their events.
 */
#include "meta/packdock/PackDockReplaceNodeUI.h"

#include "engine/content/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "meta/gacha/GachaPack.h"
#include "meta/items/ItemSOHelper.h"
#include "meta/packdock/GachaPackDockSlot.h"

using namespace Engine;

void PackDockReplaceNodeUI::Describe(Type<PackDockReplaceNodeUI>& type) {
    type.Field("onSlotIsUnlocked", &PackDockReplaceNodeUI::OnSlotIsUnlocked);
    type.Field("onSlotIsLocked", &PackDockReplaceNodeUI::OnSlotIsLocked);
    type.Field("onSelected", &PackDockReplaceNodeUI::OnSelected);
    type.Field("onUnselected", &PackDockReplaceNodeUI::OnUnselected);
    type.Field("thumbnailImg", &PackDockReplaceNodeUI::thumbnailImg);
    type.Field("button", &PackDockReplaceNodeUI::button);
    type.Operation("OnButtonClicked", &PackDockReplaceNodeUI::OnButtonClicked);
}

void PackDockReplaceNodeUI::Setup(Slot slot) {
    // Has to run while the old slot is still held, and keeps a repeated Setup from leaving the
    // button subscribed twice.
    Release();
    gachaPackDockSlot = std::move(slot);

    const auto pack = gachaPackDockSlot->GachaPack();
    thumbnailImg->SetSprite(pack ? ItemSOHelper::GetThumbnailImage(*pack) : nullptr);
    // Without a picture an image would show a bare rectangle.
    thumbnailImg->SetEnabled(pack != nullptr);
    gachaPackDockSlot->OnStateChanged.Add({this, &PackDockReplaceNodeUI::OnStateChanged});
    button->onClick.Add({this, &PackDockReplaceNodeUI::OnButtonClicked});
    // OnStateChanged reports only changes, so the state the slot is already in has to be shown
    // here.
    TellLock();
}

void PackDockReplaceNodeUI::OnDestroy() {
    Release();
}

void PackDockReplaceNodeUI::OnStateChanged(GachaPackDockSlotState, GachaPackDockSlotState) {
    TellLock();
}

void PackDockReplaceNodeUI::OnButtonClicked() {
    // Hands itself over, so one listener can serve several nodes and tell which was clicked.
    OnClicked.Invoke(Ref(this));
}

void PackDockReplaceNodeUI::Select() {
    OnSelected.Invoke();
}

void PackDockReplaceNodeUI::Unselect() {
    OnUnselected.Invoke();
}

void PackDockReplaceNodeUI::TellLock() {
    if (gachaPackDockSlot->State() == GachaPackDockSlotState::Unlocked) {
        OnSlotIsUnlocked.Invoke();
    } else {
        OnSlotIsLocked.Invoke();
    }
}

void PackDockReplaceNodeUI::Release() {
    // There is no slot before the first Setup, and Release runs then too.
    if (gachaPackDockSlot) {
        gachaPackDockSlot->OnStateChanged.Remove({this, &PackDockReplaceNodeUI::OnStateChanged});
    }
    if (button) {
        button->onClick.Remove({this, &PackDockReplaceNodeUI::OnButtonClicked});
    }
}
