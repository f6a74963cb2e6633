/*
 * Turns the three lists of a product into one flat list of cards. Generate runs the currency, item
 * and booster steps in turn, each appending to the same vector, so the cards follow the order of
 * the steps and, within a step, that of the product's list. A step rounds the stored value, has
 * GenerateRepeat make the cards and lets Append drop empty ones. An entry that no card fits is
 * skipped with a warning and does not stop the rest.
 */
#include "meta/gacha/ProductCardGenerator.h"

#include <algorithm>

#include "core/helpers/extensions/NumberExtensions.h"
#include "engine/base/Log.h"
#include "meta/gacha/GachaCard_Booster.h"
#include "meta/gacha/GachaCard_Currency.h"
#include "meta/gacha/GachaCard_GachaItem.h"
#include "meta/gacha/GachaItemSO.h"
#include "meta/shop/ShopProductSO.h"

using namespace Engine;

namespace GachaSystem::Core {

namespace {

int CountOf(const ShopProductSO::DiscountableValue& value) {
    // Rounds instead of cutting off: 2.7 counts as 3.
    return ExtensionMethods::RoundToInt(value.value);
}

template <class T>
void Append(const GachaCardGenerator::RepeatedCards<T>& made,
            std::vector<std::shared_ptr<GachaCard>>& cards) {
    for (const std::shared_ptr<T>& card : made) {
        // Empty pointers are dropped here, so that users of the list can reach into each card
        // without a test.
        if (card) {
            cards.push_back(card);
        }
    }
}

/// The booster kind whose stored count is `counter`, as the first booster template maps it.
const GachaCard_Booster::BoosterTypeMap* BoosterOf(const GachaCardTemplates& templates,
                                                   const Ref<PPrefIntVariable>& counter) {
    // Only the first booster template is asked. If its map lacks the counter the search ends
    // there, even when a later template has it. The result points into that map and must not
    // outlive it.
    for (const Ref<GachaCard> card : templates.Templates()) {
        if (const auto booster = card.As<GachaCard_Booster>()) {
            const auto& mapping = booster->BoosterTypeMapping();
            const auto found =
                std::ranges::find(mapping, counter, &GachaCard_Booster::BoosterTypeMap::boosterSavingSO);
            return found == mapping.end() ? nullptr : &*found;
        }
    }
    return nullptr;
}

}  // namespace

std::vector<std::shared_ptr<GachaCard>> ProductCardGenerator::Generate(Ref<ShopProductSO> product) {
    std::vector<std::shared_ptr<GachaCard>> cards;
    if (!product) {
        return cards;
    }
    AddCurrencyCards(*product, cards);
    AddItemCards(*product, cards);
    AddBoosterCards(*product, cards);
    return cards;
}

void ProductCardGenerator::AddCurrencyCards(const ShopProductSO& product,
                                            std::vector<std::shared_ptr<GachaCard>>& cards) const {
    for (const auto& [currency, value] : product.CurrencyItems()) {
        const int amount = CountOf(value);
        // A value such as 0.3 rounds to 0 and makes no card.
        if (amount > 0) {
            // The amount goes onto the card, not into the number of cards: 500 of a currency make
            // one card worth 500.
            Append(GenerateRepeat<GachaCard_Currency>(1, {amount, currency}), cards);
        }
    }
}

void ProductCardGenerator::AddItemCards(const ShopProductSO& product,
                                        std::vector<std::shared_ptr<GachaCard>>& cards) const {
    for (const auto& [item, value] : product.GeneralItems()) {
        const auto gachaItem = item.As<GachaItemSO>();
        if (!gachaItem) {
            // An unset item ends up here as well as one of another kind, hence the test before its
            // name is read.
            Log::Warning("{} gives {}, which no card stands for", product.Name(),
                         item ? item->Name() : "none");
            continue;
        }
        // Here the value is the number of cards: 3 of an item make three cards.
        Append(GenerateRepeat<GachaCard_GachaItem>(CountOf(value), {gachaItem}), cards);
    }
}

void ProductCardGenerator::AddBoosterCards(const ShopProductSO& product,
                                           std::vector<std::shared_ptr<GachaCard>>& cards) const {
    for (const auto& [counter, value] : product.ConsumableItems()) {
        const auto* booster = BoosterOf(*CardTemplates(), counter);
        if (!booster) {
            Log::Warning("{} adds to {}, which no booster card counts", product.Name(),
                         counter ? counter->Name() : "none");
            continue;
        }
        // As with items, the value is the number of cards, each carrying only the booster's type.
        Append(GenerateRepeat<GachaCard_Booster>(CountOf(value), {booster->boosterType}), cards);
    }
}

}  // namespace GachaSystem::Core
