/*
 * Shows one collectible on a card in an arena's side tab. Setup fills in the item once, while the
 * locked view and the expandable part are switched independently of it and of each other.
 */
#include "competition/trophyroad/TrophyRoadFoundInCardUI.h"

#include "engine/content/Type.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/Image.h"
#include "meta/gacha/GachaItemSO.h"
#include "meta/items/ItemSOHelper.h"

using namespace Engine;

namespace VantorGames::PvP::TrophyRoad {

namespace {

// Accepts an unassigned object and does nothing, so a card may lack any of the parts switched
// through it.
void SetShown(Ref<SceneObject> object, bool isShown) {
    if (object) {
        object->SetActive(isShown);
    }
}

}  // namespace

void TrophyRoadFoundInCardUI::Describe(Type<TrophyRoadFoundInCardUI>& type) {
    type.Field("checkmark", &TrophyRoadFoundInCardUI::checkmark);
    type.Field("expandContent", &TrophyRoadFoundInCardUI::expandContent);
    type.Field("nameText", &TrophyRoadFoundInCardUI::nameText);
    type.Field("itemImage", &TrophyRoadFoundInCardUI::itemImage);
    type.Field("lockedView", &TrophyRoadFoundInCardUI::lockedView);
}

void TrophyRoadFoundInCardUI::OnWake() {
    // A card starts collapsed, whatever state its content was authored in.
    SetExpanding(false);
}

void TrophyRoadFoundInCardUI::SetLocked(bool isLocked) {
    SetShown(lockedView, isLocked);
}

void TrophyRoadFoundInCardUI::SetExpanding(bool isExpanding) {
    SetShown(expandContent, isExpanding);
}

void TrophyRoadFoundInCardUI::Setup(const GachaItemSO& item) {
    // Ownership is read at this moment only; an item unlocked later gets its check mark at the
    // next Setup.
    SetShown(checkmark, ItemSOHelper::IsUnlocked(item));
    if (nameText) {
        nameText->SetText(ItemSOHelper::GetDisplayName(item));
    }
    if (itemImage) {
        itemImage->SetSprite(ItemSOHelper::GetThumbnailImage(item));
    }
}

}  // namespace VantorGames::PvP::TrophyRoad
