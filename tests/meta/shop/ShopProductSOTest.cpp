/*
 * Tests shop products as data and as a record of purchases: how a discount is calculated, how the
 * fields are read from content, and how a container looks a product up by name. SetIsPurchased is
 * the entry point for a purchase; it updates a count and, for kinds other than Consumable, a flag,
 * both kept in Preferences, and it notifies OnProductPurchased. The tests therefore check the
 * product, the stored keys and the state after a relaunch against each other.
 */
#include "meta/shop/ShopProductSO.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/base/Enum.h"
#include "engine/storage/Preferences.h"
#include "meta/MetaGame.h"
#include "meta/shop/CurrencyProductSOContainer.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

class ShopProductSOTest : public testing::Test {
protected:
    // The asset name matters beyond loading: it is the prefix of the keys under which purchases
    // are stored.
    Ref<ShopProductSO> Product(const std::string& name, ProductType type) {
        return game.Author<ShopProductSO>(name,
                                          fmt::format("ShopProductSO: {{productType: {}}}", NameOf(type)));
    }

    MetaGame game;
};

}  // namespace

TEST_F(ShopProductSOTest, ADiscountIsThePercentTakenOffRoundedHalfToEven) {
    const struct {
        float originalValue, value, rate;
    } cases[] = {
        {100, 75, 25}, {8, 7, 12},  {200, 195, 2}, {40, 39, 2},
        {3, 2, 33},    {10, 10, 0}, {10, 12, -20}, {0, 5, 0},
    };
    // A value above the original gives a negative rate, 10 to 12 being -20. An original value of 0
    // gives 0 instead of a division by zero.
    for (const auto& [originalValue, value, rate] : cases) {
        // The table lists the original value first, but the struct takes the current value first.
        ShopProductSO::DiscountableValue amount{value, originalValue};
        EXPECT_EQ(amount.DiscountRate(), rate) << originalValue << " -> " << value;
    }
}

TEST_F(ShopProductSOTest, ReadsItsContentsAndPricesFromContent) {
    game.Author<ItemSO>("hat", "ItemSO: {}");
    game.Author<PPrefIntVariable>("refreshes", "PPrefIntVariable: {key: refreshes}");
    const auto product = game.Author<CurrencyProductSO>("starter", R"(
        CurrencyProductSO:
          productType: NonConsumable
          shopPackType: bundlePack
          productName: Starter Pack
          currencyType: Premium
          price: 20
          originalPrice: 40
          discountRate: 50
          currencyItems: {Standard: {value: 500, originalValue: 1000}}
          generalItems: {hat: {value: 1, originalValue: 1}}
          consumableItems: {refreshes: {value: 3, originalValue: 5}}
    )");

    EXPECT_EQ(product->GetShopPackType(), ShopPackType::bundlePack);
    EXPECT_EQ(product->GetCurrencyType(), CurrencyType::Premium);
    EXPECT_EQ(product->Price(), 20);
    EXPECT_EQ(product->OriginalPrice(), 40);
    EXPECT_EQ(product->DiscountRate(), 50);
    EXPECT_EQ(product->CurrencyItems()[CurrencyType::Standard].value, 500);
    // The map is keyed by the asset itself, so loading hat again has to yield the same object for
    // the lookup to match.
    EXPECT_EQ(product->GeneralItems()[Content::Load<ItemSO>("hat")].originalValue, 1);
    // No rate is authored for this item; it is calculated from its values, (5 - 3) / 5 = 40
    // percent.
    EXPECT_EQ(product->ConsumableItems()[Content::Load<PPrefIntVariable>("refreshes")].DiscountRate(), 40);
}

TEST_F(ShopProductSOTest, AConsumableOnlyCountsItsPurchasesWhileAnyOtherKindStaysBought) {
    for (const ProductType type :
         {ProductType::Consumable, ProductType::NonConsumable, ProductType::Subscription}) {
        const std::string name = fmt::format("offer-{}", NameOf(type));
        const auto product = Product(name, type);
        std::vector<Ref<ShopProductSO>> heard;
        // The list is captured by reference and lives for one pass of the loop, so a product must
        // not be bought again after its own pass.
        product->OnProductPurchased.Add(
            {product, [&heard](Ref<ShopProductSO> bought) { heard.push_back(bought); }});

        // Bought twice in a row on purpose: the second call must count and notify too, even where
        // the flag is already set.
        product->SetIsPurchased(true);
        product->SetIsPurchased(true);
        const bool isConsumable = type == ProductType::Consumable;
        EXPECT_EQ(product->PurchasedTime(), 2) << name;
        EXPECT_EQ(product->IsPurchased(), !isConsumable) << name;
        EXPECT_THAT(heard, ElementsAre(product, product)) << name;

        // What players have stored is found under these keys, so they must not change.
        EXPECT_EQ(Preferences::GetInt(name + "PurchasedTime"), 2) << name;
        EXPECT_EQ(Preferences::HasKey(name + "_IsPurchased"), !isConsumable) << name;

        // Clearing the flag is not a purchase: the count stays at 2 and nobody is notified.
        product->SetIsPurchased(false);
        EXPECT_FALSE(product->IsPurchased()) << name;
        EXPECT_EQ(product->PurchasedTime(), 2) << name;
        EXPECT_EQ(heard.size(), 2u) << name;
        // A third purchase sets the flag again, so the relaunch below has a count of 3 and a set
        // flag to find.
        product->SetIsPurchased(true);
    }

    // After this the products are loaded afresh, so what they report has to come from the stored
    // preferences.
    game.Relaunch();
    EXPECT_EQ(Content::Load<ShopProductSO>("offer-Consumable")->PurchasedTime(), 3);
    EXPECT_FALSE(Content::Load<ShopProductSO>("offer-Consumable")->IsPurchased());
    EXPECT_TRUE(Content::Load<ShopProductSO>("offer-NonConsumable")->IsPurchased());
}

TEST_F(ShopProductSOTest, AStoredFlagOtherThanOneIsNotBought) {
    const auto product = Product("gift", ProductType::NonConsumable);
    // Written behind the product's back. Since the answer changes between the two checks,
    // IsPurchased has to read the store on each call and compare with exactly 1.
    Preferences::SetInt("gift_IsPurchased", 2);
    EXPECT_FALSE(product->IsPurchased());
    Preferences::SetInt("gift_IsPurchased", 1);
    EXPECT_TRUE(product->IsPurchased());
}

// Products a and b share a name, and the order of the list decides in favour of a. Case and
// trailing spaces count, and a name without a match gives an empty reference.
TEST_F(ShopProductSOTest, AContainerFindsTheFirstProductOfExactlyThatName) {
    game.Author<CurrencyProductSO>("a", "CurrencyProductSO: {productName: Gems}");
    game.Author<CurrencyProductSO>("b", "CurrencyProductSO: {productName: Gems, price: 2}");
    game.Author<CurrencyProductSO>("c", "CurrencyProductSO: {productName: Coins}");
    const auto container =
        game.Author<CurrencyProductSOContainer>("shop", "CurrencyProductSOContainer: {list: [a, b, c]}");

    EXPECT_EQ(container->GetProductSO("Gems"), Content::Load<CurrencyProductSO>("a"));
    EXPECT_EQ(container->GetProductSO("Coins"), Content::Load<CurrencyProductSO>("c"));
    EXPECT_FALSE(container->GetProductSO("gems"));
    EXPECT_FALSE(container->GetProductSO("Gems "));
    EXPECT_TRUE(
        game.Author<CurrencyProductSOContainer>("empty", "CurrencyProductSOContainer: {}")->List().empty());
}
