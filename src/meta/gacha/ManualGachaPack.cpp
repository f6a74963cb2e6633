/*
 * Makes a pack's cards from its product through the scene's card generator, then points the
 * currency cards at the pack's resource location.
 */
#include "meta/gacha/ManualGachaPack.h"

#include "engine/content/Type.h"
#include "meta/gacha/GachaCardGenerator.h"
#include "meta/gacha/GachaCard_Currency.h"
#include "meta/shop/ShopProductSO.h"
#include "shell/economy/ResourceLocation.h"

namespace GachaSystem::Core {

void ManualGachaPack::Describe(Engine::Type<ManualGachaPack>& type) {
    type.Base<GachaPack>();
    type.Field("shopProductSO", &ManualGachaPack::m_ShopProductSO);
}

std::vector<std::shared_ptr<GachaCard>> ManualGachaPack::GenerateCards() {
    const auto generator = GachaCardGenerator::Instance();
    if (!generator) {
        return {};
    }

    auto cards = generator->Generate(m_ShopProductSO);
    // Without a location the cards stay as the generator made them.
    if (const auto location = ResourceLocationProvider()) {
        for (const auto& card : cards) {
            // The cast gives null for other kinds of card, which remain in the list untouched.
            if (const auto currency = std::dynamic_pointer_cast<GachaCard_Currency>(card)) {
                currency->SetResourceLocationProvider(location);
            }
        }
    }
    return cards;
}

}  // namespace GachaSystem::Core
