/*
 * Fills a card view from a group of equal cards in one pass: name, quantity, picture and
 * background colour. The group's representative card supplies all but the quantity, and the two
 * images are optional. Each value is written even when there is no card, so a view used before
 * keeps nothing of its last card.
 */
#include "meta/unpack/CardController.h"

#include <fmt/format.h>

#include "core/helpers/extensions/NumberExtensions.h"
#include "engine/content/Type.h"
#include "engine/ui/Image.h"
#include "meta/gacha/GachaCard_Currency.h"
#include "meta/items/ItemSOHelper.h"

using namespace Engine;
using GachaSystem::Core::DuplicateGachaCardsGroup;
using GachaSystem::Core::GachaCard_Currency;

namespace VantorGames::UnpackAnimation {

void CardController::Describe(Type<CardController>& type) {
    type.Base<AbstractCardController>();
    type.Field("backgroundImage", &CardController::m_BackgroundImage);
    type.Field("thumbnailImage", &CardController::m_ThumbnailImage);
    type.Field("titleText", &CardController::m_TitleText);
    type.Field("cardQuantityText", &CardController::m_CardQuantityText);
    type.Field("backgroundColorDictionary", &CardController::m_BackgroundColorDictionary);
}

void CardController::Setup(const DuplicateGachaCardsGroup& cardInfo, bool /*isInSummary*/) {
    SetIsAnimationEnded(false);
    const auto& card = cardInfo.representativeCard;

    // A bonus group carries no card: its view shows nothing of one.
    m_TitleText.SetText(card ? ItemSOHelper::GetDisplayName(*card) : std::string());
    m_CardQuantityText.SetText(QuantityText(cardInfo));
    if (m_ThumbnailImage) {
        m_ThumbnailImage->SetSprite(card ? ItemSOHelper::GetThumbnailImage(*card) : nullptr);
    }
    if (m_BackgroundImage) {
        Color color;
        if (card) {
            m_BackgroundColorDictionary.TryGetValue(ItemSOHelper::GetRarityType(*card), color);
        }
        m_BackgroundImage->SetColor(color);
    }
    // Set last, so that whoever reads the flag as true afterwards finds the view completely
    // filled.
    SetIsAnimationEnded(true);
}

void CardController::ToggleTitleVisibility(bool /*isVisible*/) {}

std::string CardController::QuantityText(const DuplicateGachaCardsGroup& cardInfo) {
    // The cast also gives null for a group without a card, which then falls through to the plain
    // count. For currency, 3 cards of 5000 each give 15000 to be rounded for display, while 3
    // cards of another kind show as "x3".
    if (const auto currency = std::dynamic_pointer_cast<GachaCard_Currency>(cardInfo.representativeCard)) {
        return "+" + ExtensionMethods::ToRoundedText(cardInfo.cardsAmount * currency->Amount());
    }
    return fmt::format("x{0}", cardInfo.cardsAmount);
}

}  // namespace VantorGames::UnpackAnimation
