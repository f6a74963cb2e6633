/*
 * Fills an arena's banner from its PvPArenaSO: pictures, tint, number, name and the medals it asks
 * for. Setup writes the content once, while SetLocked changes nothing but the greyness and can be
 * called at any later time. Widgets that are not assigned are skipped.
 */
#include "competition/trophyroad/TrophyRoadArenaBannerUI.h"

#include "core/gui/GrayscaleUI.h"
#include "engine/base/NumberFormat.h"
#include "engine/content/Type.h"
#include "engine/scene/RectTransform.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/Image.h"
#include "meta/arenas/PvPArenaSO.h"
#include "meta/items/ImageItemModule.h"
#include "meta/items/ItemSOHelper.h"
#include "meta/items/Requirement_Currency.h"

using namespace Engine;

namespace VantorGames::PvP::TrophyRoad {

void TrophyRoadArenaBannerUI::Describe(Type<TrophyRoadArenaBannerUI>& type) {
    type.Field("arenaBackgroundImage", &TrophyRoadArenaBannerUI::arenaBackgroundImage);
    type.Field("infoBackgroundImage", &TrophyRoadArenaBannerUI::infoBackgroundImage);
    type.Field("arenaIndexText", &TrophyRoadArenaBannerUI::arenaIndexText);
    type.Field("arenaNameText", &TrophyRoadArenaBannerUI::arenaNameText);
    type.Field("requiredAmountText", &TrophyRoadArenaBannerUI::requiredAmountText);
    type.Field("grayscaleUI", &TrophyRoadArenaBannerUI::grayscaleUI);
}

void TrophyRoadArenaBannerUI::SetLocked(bool isLocked) {
    if (grayscaleUI) {
        grayscaleUI->SetGrayscale(isLocked);
    }
}

void TrophyRoadArenaBannerUI::Setup(float height, const PvPArenaSO& arenaSO) {
    GetRectTransform()->SetSize(Axis::Vertical, height);
    if (arenaBackgroundImage) {
        arenaBackgroundImage->SetSprite(ItemSOHelper::GetThumbnailImage(arenaSO));
    }
    const auto picture = arenaSO.GetModule<MonoImageItemModule>();
    // The tint comes from the arena's image module; without one the info background keeps the
    // colour it had.
    if (picture && infoBackgroundImage) {
        infoBackgroundImage->SetColor(picture->ThumbnailTintColor());
    }
    if (arenaIndexText) {
        // Index() counts from zero and the player's number from one, so index 0 reads "1".
        arenaIndexText->SetText(std::to_string(arenaSO.Index() + 1));
    }
    if (arenaNameText) {
        arenaNameText->SetText(ItemSOHelper::GetDisplayName(arenaSO));
    }
    if (!requiredAmountText) {
        return;
    }
    // Hiding the parent takes whatever surrounds the amount along with the text.
    if (!arenaSO.GetModule<UnlockableItemModule>()) {
        requiredAmountText->GetObject()->Parent()->SetActive(false);
        return;
    }
    // Requirements other than medals are passed over. There is no early exit, so of two medal
    // requirements, 100 and then 200, the text ends with 200; with none, it stays as it was.
    for (const auto& leaf : ItemSOHelper::GetUnlockRequirements(arenaSO)) {
        const auto currency = std::dynamic_pointer_cast<Requirement_Currency>(leaf);
        if (currency && currency->GetCurrencyType() == CurrencyType::Medal) {
            requiredAmountText->SetText(FormatNumber(currency->RequiredAmountOfCurrency()));
        }
    }
}

}  // namespace VantorGames::PvP::TrophyRoad
