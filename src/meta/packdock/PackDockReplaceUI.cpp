/*
 * Hands an offered pack to the dock slot that the player picks. OnShowReplaceUI stores the pack,
 * Init binds nodes to slots and makes a first selection, UpdateView fits the buttons to the
 * selected slot, and then the canvas group is shown. A click on a node moves currentNodeUI, and
 * both action buttons read it together with gachaPack at the moment they are pressed.
 */
#include "meta/packdock/PackDockReplaceUI.h"

#include <algorithm>

#include "core/events/GameEventHandler.h"
#include "core/gui/CanvasGroupVisibility.h"
#include "engine/content/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "meta/gacha/GachaPack.h"
#include "meta/items/ItemSOHelper.h"
#include "meta/packdock/GachaPackDockEventCode.h"
#include "meta/packdock/PackDockManager.h"
#include "meta/packdock/PackDockReplaceNodeUI.h"

using namespace Engine;
using GachaSystem::Core::GachaPack;
using Quenloft::Events::GameEventHandler;
using State = GachaPackDockSlotState;

void PackDockReplaceUI::Describe(Type<PackDockReplaceUI>& type) {
    type.Field("onInit", &PackDockReplaceUI::OnInit);
    type.Field("onSelectUnlockedNode", &PackDockReplaceUI::OnSelectUnlockedNode);
    type.Field("onSelectLockedNode", &PackDockReplaceUI::OnSelectLockedNode);
    type.Field("canvasGroupVisibility", &PackDockReplaceUI::canvasGroupVisibility);
    type.Field("closeBtn", &PackDockReplaceUI::closeBtn);
    type.Field("replaceBtn", &PackDockReplaceUI::replaceBtn);
    type.Field("collectAndReplaceBtn", &PackDockReplaceUI::collectAndReplaceBtn);
    type.Field("thumbnailImg", &PackDockReplaceUI::thumbnailImg);
    type.Field("nodes", &PackDockReplaceUI::nodes);
    type.Operation("OnCloseBtnClicked", &PackDockReplaceUI::OnCloseBtnClicked);
}

void PackDockReplaceUI::OnWake() {
    GameEventHandler::AddActionEvent(
        GachaPackDockEventCode::OnShowReplaceUI,
        GameEventHandler::ParamListener(this, &PackDockReplaceUI::OnShowReplaceUI));
    closeBtn->onClick.Add({this, &PackDockReplaceUI::OnCloseBtnClicked});
    replaceBtn->onClick.Add({this, &PackDockReplaceUI::OnReplaceBtnClicked});
    collectAndReplaceBtn->onClick.Add({this, &PackDockReplaceUI::OnCollectAndReplaceBtnClicked});
}

// Mirrors OnWake. The event registration is made through static calls, so it has to be taken back
// here or it could still point at this component after it is gone.
void PackDockReplaceUI::OnDestroy() {
    GameEventHandler::RemoveActionEvent(
        GachaPackDockEventCode::OnShowReplaceUI,
        GameEventHandler::ParamListener(this, &PackDockReplaceUI::OnShowReplaceUI));
    if (closeBtn) {
        closeBtn->onClick.Remove({this, &PackDockReplaceUI::OnCloseBtnClicked});
    }
    if (replaceBtn) {
        replaceBtn->onClick.Remove({this, &PackDockReplaceUI::OnReplaceBtnClicked});
    }
    if (collectAndReplaceBtn) {
        collectAndReplaceBtn->onClick.Remove({this, &PackDockReplaceUI::OnCollectAndReplaceBtnClicked});
    }
    ReleaseNodes();
}

void PackDockReplaceUI::OnShowReplaceUI(const Payload& payload) {
    // An event without a pack ends here, before any field or binding is touched.
    const auto pack = payload.TryGet<GachaPack>(0).Share();
    if (!pack) {
        return;
    }
    gachaPack = pack;
    Init();
    UpdateView();
    canvasGroupVisibility->Show();
}

void PackDockReplaceUI::Init() {
    // Must run before Setup gives the nodes their new slots: ReleaseNodes finds the old slot by
    // asking its node, and after Setup it would get the new one and leave the listener on the old.
    ReleaseNodes();
    thumbnailImg->SetSprite(ItemSOHelper::GetThumbnailImage(*gachaPack));
    // The first node is the fallback selection when no slot is unlocked.
    currentNodeUI = nodes.empty() ? nullptr : nodes.front();

    const Ref<PackDockManager> dock = PackDockManager::Instance();
    const int slotCount = static_cast<int>(dock->GetGachaPackDockData()->gachaPackDockSlots.size());
    // The shorter list sets the limit, so neither index runs out of range: 4 slots and 3 nodes
    // bind 3 pairs.
    const int count = std::min(slotCount, static_cast<int>(nodes.size()));
    for (int index = 0; index < count; ++index) {
        const auto slot = dock->GetGachaPackDockSlot(index);
        const Ref<PackDockReplaceNodeUI> node = nodes[index];
        // There is no break, so the last unlocked slot wins: with slots 1 and 3 unlocked, node 3
        // ends up selected.
        if (slot->State() == State::Unlocked) {
            currentNodeUI = node;
        }
        node->Setup(slot);
        node->OnClicked.Add({this, &PackDockReplaceUI::OnNodeClicked});
        slot->OnStateChanged.Add({this, &PackDockReplaceUI::OnStateChanged});
        boundNodes.push_back(node);
    }
    UpdateNodeSelectedState();
    OnInit.Invoke(gachaPack);
}

// Goes through all nodes, not just the bound ones, so a node beyond the slot count is unselected
// too.
void PackDockReplaceUI::UpdateNodeSelectedState() {
    for (const Ref<PackDockReplaceNodeUI>& node : nodes) {
        if (node == currentNodeUI) {
            node->Select();
        } else {
            node->Unselect();
        }
    }
}

void PackDockReplaceUI::UpdateView() {
    // No node, or a node without a slot, counts as not unlocked and gets the plain replace button.
    const bool isUnlocked = currentNodeUI && currentNodeUI->GachaPackDockSlot() &&
                            currentNodeUI->GachaPackDockSlot()->State() == State::Unlocked;
    if (isUnlocked) {
        OnSelectUnlockedNode.Invoke();
    } else {
        OnSelectLockedNode.Invoke();
    }
    // Exactly one of the two buttons is active, since both follow the same flag with opposite
    // signs.
    replaceBtn->GetObject()->SetActive(!isUnlocked);
    collectAndReplaceBtn->GetObject()->SetActive(isUnlocked);
}

// The listener sits on every bound slot, so the change may concern one that is not selected.
// UpdateView reads the selected node's state afresh, and the selection stays where it is.
void PackDockReplaceUI::OnStateChanged(State, State newState) {
    if (newState == State::Unlocked) {
        UpdateView();
    }
}

void PackDockReplaceUI::OnNodeClicked(Ref<PackDockReplaceNodeUI> node) {
    currentNodeUI = node;
    UpdateNodeSelectedState();
    UpdateView();
}

void PackDockReplaceUI::OnReplaceBtnClicked() {
    if (currentNodeUI && currentNodeUI->GachaPackDockSlot()) {
        PackDockManager::Instance()->ReplacePack(currentNodeUI->GachaPackDockSlot(), gachaPack);
    }
    // Hides even when no slot was selected and nothing was replaced.
    canvasGroupVisibility->Hide();
}

void PackDockReplaceUI::OnCollectAndReplaceBtnClicked() {
    if (currentNodeUI && currentNodeUI->GachaPackDockSlot()) {
        PackDockManager::Instance()->CollectAndReplacePack(currentNodeUI->GachaPackDockSlot(), gachaPack);
    }
    canvasGroupVisibility->Hide();
}

void PackDockReplaceUI::OnCloseBtnClicked() {
    canvasGroupVisibility->Hide();
}

void PackDockReplaceUI::ReleaseNodes() {
    for (const Ref<PackDockReplaceNodeUI>& node : boundNodes) {
        if (!node) {
            continue;
        }
        node->OnClicked.Remove({this, &PackDockReplaceUI::OnNodeClicked});
        if (const auto slot = node->GachaPackDockSlot()) {
            slot->OnStateChanged.Remove({this, &PackDockReplaceUI::OnStateChanged});
        }
    }
    // Emptying the list makes a repeated call do nothing, as when OnDestroy follows a popup that
    // was never shown.
    boundNodes.clear();
}
