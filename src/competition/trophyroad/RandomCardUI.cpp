/*
 * Swaps the active background for the one mapped to the given rarity and writes the amount,
 * remembering the active image so that the next Setup can switch it off.
 */
#include "competition/trophyroad/RandomCardUI.h"

#include <fmt/format.h>

#include "engine/content/Type.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/Image.h"

using namespace Engine;

void RandomCardUI::RarityBackgroundMapping::Describe(Type<RarityBackgroundMapping>& type) {
    type.Field("rarity", &RarityBackgroundMapping::rarity);
    type.Field("backgroundImage", &RarityBackgroundMapping::backgroundImage);
}

void RandomCardUI::Describe(Type<RandomCardUI>& type) {
    type.Field("rarityBackgroundMappings", &RandomCardUI::rarityBackgroundMappings);
    type.Field("amountText", &RandomCardUI::amountText);
    type.Field("currentBackgroundImage", &RandomCardUI::currentBackgroundImage);
}

void RandomCardUI::Setup(RarityType rarity, int amount) {
    for (const RarityBackgroundMapping& mapping : rarityBackgroundMappings) {
        if (mapping.rarity != rarity || !mapping.backgroundImage) {
            continue;
        }
        // The old background goes off before the new one goes on. Setting up the same rarity twice
        // makes both the same image, and the reverse order would leave it hidden.
        if (currentBackgroundImage) {
            currentBackgroundImage->GetObject()->SetActive(false);
        }
        mapping.backgroundImage->GetObject()->SetActive(true);
        currentBackgroundImage = mapping.backgroundImage;
    }
    if (amountText) {
        amountText->SetText(fmt::format("x{}", amount));
    }
}
