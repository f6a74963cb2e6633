#pragma once

#include <memory>
#include <vector>

#include "meta/gacha/GachaCardGenerator.h"

namespace GachaSystem::Core {

/// The card factory that the game uses: it turns what a product gives into the cards that grant it, so that
/// a pack made of a product shows and grants its contents.
class ProductCardGenerator : public GachaCardGenerator {
public:
    /// In this order: one currency card for each currency amount, one item card for each item counted
    /// (gacha items only), and one booster card for each booster counted, where a booster card's map names
    /// the counter. What no card can stand for is left out with a warning. Amounts are rounded; none for an
    /// empty product.
    std::vector<std::shared_ptr<GachaCard>> Generate(Engine::Ref<ShopProductSO> product) override;

private:
    void AddCurrencyCards(const ShopProductSO& product, std::vector<std::shared_ptr<GachaCard>>& cards) const;
    void AddItemCards(const ShopProductSO& product, std::vector<std::shared_ptr<GachaCard>>& cards) const;
    void AddBoosterCards(const ShopProductSO& product, std::vector<std::shared_ptr<GachaCard>>& cards) const;
};

}  // namespace GachaSystem::Core
