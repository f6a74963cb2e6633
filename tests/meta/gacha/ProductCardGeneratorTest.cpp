/*
 * Turns a shop product into gacha cards through a manual pack and checks both the cards and what
 * granting them gives. The pack refers to the product, and a ProductCardGenerator spawned in the
 * game builds the cards from the fixture's templates. That component has to be spawned before
 * GenerateCards is called, otherwise the pack is empty.
 */
#include "meta/gacha/ProductCardGenerator.h"

#include <gmock/gmock.h>

#include "core/persistence/PPrefVariables.h"
#include "meta/gacha/DuplicateGachaCardsGroup.h"
#include "meta/gacha/GachaFixture.h"
#include "meta/gacha/ManualGachaPack.h"
#include "meta/items/ItemSOHelper.h"
#include "shell/economy/CurrencyManager.h"
#include "shell/economy/CurrencySO.h"
#include "shell/economy/EconomyEvents.h"
#include "shell/economy/ResourceLocationProvider.h"

using namespace Engine;
using namespace GachaSystem::Core;
using testing::ElementsAre;

namespace {

/// A starter bundle: coins and gems, two cards of one character, an avatar that is no gacha item, three Hp
/// boosters, and a counter that no booster card counts.
class ProductCardGeneratorTest : public GachaFixture {
protected:
    // The base fixture's constructor has already run, so the templates and the hp-boosters counter
    // named here exist. The avatar, the keys and the zero Medal amount are the entries that should
    // produce no card.
    ProductCardGeneratorTest() {
        WriteItem("knight", RarityType::Epic);
        game.Write("assets/gacha-test/avatar.yaml", "ItemSO: {}");
        game.Write("assets/gacha-test/keys.yaml", "PPrefIntVariable: {key: keys}");
        game.Write("assets/gacha-test/starter.yaml", R"(
            ShopProductSO:
              currencyItems: {Standard: {value: 120}, Premium: {value: 4.6}, Medal: {value: 0}}
              generalItems: {gacha-test/knight: {value: 2}, gacha-test/avatar: {value: 1}}
              consumableItems: {gacha-test/hp-boosters: {value: 3}, gacha-test/keys: {value: 5}}
        )");
        game.Write("assets/gacha-test/starter-pack.yaml", R"(
            ManualGachaPack: {shopProductSO: gacha-test/starter}
        )");
    }

    // Spawning is left to each test instead of the constructor, so that the last test can run
    // without a generator.
    void SpawnFactory() {
        game.Spawn("components: [ProductCardGenerator: {cardTemplates: gacha-test/templates}]");
    }

    static Ref<ManualGachaPack> Pack() { return Content::Load<ManualGachaPack>("gacha-test/starter-pack"); }

    static std::vector<std::string> Texts(const Cards& cards) {
        std::vector<std::string> texts;
        for (const auto& card : cards) {
            texts.push_back(card->ToString());
        }
        return texts;
    }
};

}  // namespace

TEST_F(ProductCardGeneratorTest, AManualPackShowsWhatItsProductGivesAsCards) {
    SpawnFactory();

    const auto cards = Pack()->GenerateCards();

    // A currency becomes one card holding the whole amount, rounded, so 4.6 shows as 5. Items and
    // boosters become one card per unit: 2 knights and 3 boosters, which with the two currency
    // cards makes 7.
    EXPECT_THAT(Texts(cards),
                ElementsAre("StandardCard120", "PremiumCard5", "GachaItemCard_knight", "GachaItemCard_knight",
                            "BoosterCardHp", "BoosterCardHp", "BoosterCardHp"));
    // The two knight cards are separate objects, yet they fall into one group because they stand
    // for the same item. The seven cards give four groups, in card order.
    EXPECT_NE(cards[2], cards[3]);
    const auto groups = GachaSystemExtension::GroupDuplicate(cards);
    ASSERT_EQ(groups.size(), 4u);
    EXPECT_EQ(groups[2].cardsAmount, 2);
    EXPECT_EQ(groups[3].cardsAmount, 3);
}

TEST_F(ProductCardGeneratorTest, GrantingTheCardsGrantsTheProductAndBooksTheCurrencyWhereThePackSays) {
    SpawnFactory();
    // Balances start from zero so that the totals below are exactly what the cards granted.
    CurrencyManager::Instance()->GetCurrencySO(CurrencyType::Standard)->SetValue(0);
    CurrencyManager::Instance()->GetCurrencySO(CurrencyType::Premium)->SetValue(0);
    const EconomyEvents events;
    // The location is given to the pack, not to the cards, and has to come out in the entry of
    // each currency card.
    Pack()->SetResourceLocationProvider(
        std::make_shared<ResourceLocationProvider>(ResourceLocation::TrophyRoad, "m3"));

    for (const auto& card : Pack()->GenerateCards()) {
        card->GrantReward();
    }

    EXPECT_EQ(CurrencyManager::Instance()->GetCurrencySO(CurrencyType::Standard)->GetValue(), 120);
    EXPECT_EQ(CurrencyManager::Instance()->GetCurrencySO(CurrencyType::Premium)->GetValue(), 5);
    EXPECT_EQ(ItemSOHelper::GetNumOfCards(*Item("knight")), 2);
    EXPECT_EQ(Counter("hp-boosters")->GetValue(), 3);
    // No card stands for the keys, so granting the cards leaves this counter at zero although the
    // product lists five.
    EXPECT_EQ(Counter("keys")->GetValue(), 0);
    // The two currency cards account for all the entries; the knight cards and boosters add none.
    EXPECT_THAT(events.entries,
                ElementsAre(EconomyEvents::Entry{EconomyEventCode::AcquireResource, CurrencyType::Standard,
                                                 120, ResourceLocation::TrophyRoad, "m3"},
                            EconomyEvents::Entry{EconomyEventCode::AcquireResource, CurrencyType::Premium, 5,
                                                 ResourceLocation::TrophyRoad, "m3"}));
}

TEST_F(ProductCardGeneratorTest, WithoutACardFactoryAManualPackHoldsNoCards) {
    // No generator has been spawned here, and the pack answers with an empty list instead of
    // failing.
    EXPECT_TRUE(Pack()->GenerateCards().empty());
}
