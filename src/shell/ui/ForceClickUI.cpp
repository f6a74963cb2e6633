/*
 * Runs one force click at a time: ForceClick lifts its targets above the overlay and
 * DisableForceClick puts them back. Lift writes into each entry what the target had before, and
 * PutBack reads the same entry to undo just what was added. Between the two calls the entries live
 * in currentForce, whose presence lets the end run once. OnWake must come first, since it finds
 * the canvas and image that the rest uses.
 */
#include "shell/ui/ForceClickUI.h"

#include "core/gui/CanvasSortOrderUpdater.h"
#include "engine/content/Type.h"
#include "engine/ui/GraphicRaycaster.h"

using namespace Engine;

namespace VantorGames::UI {
namespace {

constexpr Vector3 mirrored{0, 180, 0};

void SetPlayerEnabled(Ref<Animator> player, bool value) {
    if (player) {
        player->SetEnabled(value);
    }
}

}  // namespace

void ForceClickUI::Describe(Type<ForceClickUI>& type) {
    type.Field("forceClickHand", &ForceClickUI::forceClickHand);
    type.Field("player", &ForceClickUI::player);
    type.Operation("DisableForceClick", &ForceClickUI::DisableForceClick);
}

// The image's enabled state is the mark that a force click runs, so the image has to start out
// disabled for the first ForceClick to be let through.
bool ForceClickUI::IsActive() const {
    return image->IsEnabled();
}

void ForceClickUI::ForceClick(std::vector<Data> data, std::optional<ForceClickHandData> forceClickHandData,
                              bool isPauseGame) {
    if (IsActive()) {
        return;
    }

    image->SetEnabled(true);
    SetPlayerEnabled(player, false);
    for (int i = 0; i < static_cast<int>(data.size()); ++i) {
        // With the overlay at 998, three targets get 999, 1000 and 1001.
        Lift(data[i], canvas->SortingOrder() + i + 1);
    }

    if (forceClickHandData) {
        PlaceHand(*forceClickHandData);
    }
    if (isPauseGame) {
        wasPaused = true;
    }
    // Moved only now, because Lift has been writing the defaults into these entries; PutBack needs
    // the filled ones.
    currentForce = std::move(data);
}

void ForceClickUI::Lift(Data& entry, int sortingOrder) {
    const Ref<SceneObject> target = entry.target;
    Ref<Canvas> ownCanvas = target->GetComponent<Canvas>();
    // Noted before a canvas is added below. Read afterwards it would be true for every target, and
    // PutBack would leave the added canvas behind.
    entry.defaultHasCanvas = static_cast<bool>(ownCanvas);
    if (ownCanvas) {
        entry.defaultOverrideSorting = ownCanvas->OverridesSorting();
        entry.defaultSortOrderValue = ownCanvas->SortingOrder();
        entry.defaultAdditionalCanvasShaderChannels = ownCanvas->AdditionalShaderChannels();
    }
    entry.defaultHasGraphicRayCaster = static_cast<bool>(target->GetComponent<GraphicRaycaster>());

    if (!ownCanvas) {
        ownCanvas = target->AddComponent<Canvas>();
    }
    ownCanvas->SetAdditionalShaderChannels(allShaderChannels);
    ownCanvas->SetOverrideSorting(true);
    ownCanvas->SetSortingOrder(sortingOrder);

    // A raycaster that the target already has stays, even when the entry is not clickable.
    if (entry.clickable && !entry.defaultHasGraphicRayCaster) {
        target->AddComponent<GraphicRaycaster>();
    }
    // A hidden target wakes later, and gets the order once more when it is shown.
    if (!target->IsActiveInHierarchy()) {
        target->AddComponent<CanvasSortOrderUpdater>()->SortOrder = sortingOrder;
    }
}

void ForceClickUI::PlaceHand(const ForceClickHandData& hand) {
    forceClickHand->SetAnchoredPosition({hand.position.x, hand.position.y});
    if (hand.isFlip) {
        forceClickHand->SetLocalEulerAngles(mirrored);
    }
    forceClickHand->GetObject()->SetActive(true);
}

void ForceClickUI::DisableForceClick() {
    if (!currentForce) {
        return;
    }

    image->SetEnabled(false);
    SetPlayerEnabled(player, true);
    // Walks the stored entries, so changes the caller makes to its own list after ForceClick have
    // no effect here.
    for (const Data& entry : *currentForce) {
        // A target may have gone with its screen while the force click ran.
        if (entry.target) {
            PutBack(entry);
        }
    }

    wasPaused = false;
    forceClickHand->GetObject()->SetActive(false);
    currentForce.reset();
}

void ForceClickUI::PutBack(const Data& entry) {
    const Ref<SceneObject> target = entry.target;
    // At once, so that a force click started later in the same frame sees the target as it was.
    if (const auto updater = target->GetComponent<CanvasSortOrderUpdater>()) {
        DestroyNow(updater);
    }
    // The same condition as in Lift, so a raycaster that was the target's own is never removed. It
    // goes before the canvas, the reverse of the order in which they were added.
    if (entry.clickable && !entry.defaultHasGraphicRayCaster) {
        if (const auto raycaster = target->GetComponent<GraphicRaycaster>()) {
            DestroyNow(raycaster);
        }
    }

    const Ref<Canvas> ownCanvas = target->GetComponent<Canvas>();
    if (!ownCanvas) {
        return;
    }
    // For example, a target whose own canvas had order 5 goes back from 999 to 5, while one
    // without a canvas loses the one Lift gave it.
    if (entry.defaultHasCanvas) {
        ownCanvas->SetOverrideSorting(entry.defaultOverrideSorting);
        ownCanvas->SetSortingOrder(entry.defaultSortOrderValue);
        ownCanvas->SetAdditionalShaderChannels(entry.defaultAdditionalCanvasShaderChannels);
    } else {
        DestroyNow(ownCanvas);
    }
}

void ForceClickUI::OnWake() {
    canvas = GetComponent<Canvas>();
    image = GetComponent<Image>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(overlaySortingOrder);
}

}  // namespace VantorGames::UI
