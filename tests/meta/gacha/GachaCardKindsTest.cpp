/*
 * Exercises the currency, booster and item cards, the grouping of equal cards, and the generator
 * component that makes cards in series. Cards are cloned from template assets with a few
 * parameters, and the tests compare the copy's reward, picture, name and text with what the
 * parameters asked for. Blank templates written by a test show what remains when a card lacks its
 * modules. Grants are checked through currency balances, booster counters and the number of item
 * cards, which lie outside the cards themselves.
 */
#include <set>

#include <gmock/gmock.h>

#include "core/persistence/PPrefVariables.h"
#include "engine/render/Sprite.h"
#include "meta/gacha/DuplicateGachaCardsGroup.h"
#include "meta/gacha/GachaCardGenerator.h"
#include "meta/gacha/GachaCard_Booster.h"
#include "meta/gacha/GachaCard_Currency.h"
#include "meta/gacha/GachaCard_GachaItem.h"
#include "meta/gacha/GachaFixture.h"
#include "meta/items/CurrencyRewardModule.h"
#include "meta/items/ImageItemModule.h"
#include "meta/items/ItemSOHelper.h"
#include "meta/items/PvPBoosterRewardModule.h"
#include "meta/shop/ShopProductSO.h"
#include "shell/economy/CurrencyManager.h"
#include "shell/economy/CurrencySO.h"
#include "shell/economy/EconomyEvents.h"
#include "shell/economy/ResourceLocationProvider.h"

using namespace Engine;
using namespace GachaSystem::Core;
using testing::ElementsAre;

namespace {

class GachaCardKindsTest : public GachaFixture {
protected:
    // The template is chosen by the card type and the braces fill that type's parameters by
    // position: amount, currency and, where a test gives it, a third value for the source of the
    // grant.
    static std::shared_ptr<GachaCard_Currency> Currency(int amount, CurrencyType type) {
        return Templates()->Generate<GachaCard_Currency>({amount, type});
    }
    static std::shared_ptr<GachaCard_Booster> Booster(PvPBoosterType type) {
        return Templates()->Generate<GachaCard_Booster>({type});
    }
    static std::shared_ptr<GachaCard_GachaItem> ItemCard(const std::string& name) {
        return Templates()->Generate<GachaCard_GachaItem>({Item(name)});
    }
    // Pictures are compared as references, so a card has to show this very sprite.
    static Ref<Sprite> Art(const std::string& file) { return Content::Load<Sprite>("art/ui/" + file); }
};

}  // namespace

TEST_F(GachaCardKindsTest, ACurrencyCopyTakesItsAmountCurrencyAndPictureAndLeavesTheTemplateAlone) {
    const auto card = Currency(250, CurrencyType::Premium);

    EXPECT_EQ(card->Amount(), 250);
    EXPECT_EQ(card->CurrencyType(), CurrencyType::Premium);
    EXPECT_EQ(card->Icon(), Art("badge.svg"));
    EXPECT_EQ(ItemSOHelper::GetDisplayName(*card), "Gems");
    EXPECT_EQ(ItemSOHelper::GetDisplayName(*Currency(5, CurrencyType::Standard)), "Coins")
        << "a currency without a name of its own keeps the template's";
    // Loaded after the copies were made, so that a clone writing through to the shared template
    // would show up here as a changed amount, currency, picture or name.
    const auto original = Content::Load<GachaCard_Currency>("gacha-test/currency-card");
    EXPECT_EQ(original->Amount(), 0);
    EXPECT_EQ(original->CurrencyType(), CurrencyType::Standard);
    EXPECT_EQ(original->Icon(), Art("card.svg"));
    EXPECT_EQ(ItemSOHelper::GetDisplayName(*original), "Coins");
}

TEST_F(GachaCardKindsTest, ACurrencyCardBooksItsGrantWhereTheThirdParameterSaysAndOnlyAProviderCounts) {
    WriteItem("knight", RarityType::Epic);
    CurrencyManager::Instance()->GetCurrencySO(CurrencyType::Standard)->SetValue(0);
    // Stands ahead of the grants, because its entries are what the test reads after them.
    const EconomyEvents events;
    const auto provider = std::make_shared<ResourceLocationProvider>(ResourceLocation::Box, "chest");

    Templates()->Generate<GachaCard_Currency>({40, CurrencyType::Standard, provider})->GrantReward();
    // The third parameter accepts an item as well as a provider. The item does not say where the
    // grant came from, so these 60 coins are paid but not booked: the balance is 100 and the
    // single entry shows 40.
    Templates()->Generate<GachaCard_Currency>({60, CurrencyType::Standard, Item("knight")})->GrantReward();

    EXPECT_EQ(CurrencyManager::Instance()->GetCurrencySO(CurrencyType::Standard)->GetValue(), 100);
    EXPECT_THAT(events.entries,
                ElementsAre(EconomyEvents::Entry{EconomyEventCode::AcquireResource, CurrencyType::Standard,
                                                 40, ResourceLocation::Box, "chest"}));
}

TEST_F(GachaCardKindsTest, ABoosterCardTakesTheCounterAndPictureOfItsKindFromItsMap) {
    const auto hp = Booster(PvPBoosterType::Hp);
    EXPECT_EQ(hp->BoosterType(), PvPBoosterType::Hp);
    EXPECT_EQ(hp->Icon(), Art("pill.svg"));
    EXPECT_EQ(hp->GetIconByType(), Art("pill.svg"));

    hp->GrantReward();
    hp->GrantReward();
    // One booster per grant, added to the counter that the map assigns to Hp; the counter of the
    // other kind must not move.
    EXPECT_EQ(Counter("hp-boosters")->GetValue(), 2);
    EXPECT_EQ(Counter("attack-boosters")->GetValue(), 0);

    // A kind that the map lacks still labels the reward, and keeps the counter and picture it had.
    game.Write("assets/gacha-test/bare-booster.yaml", R"(
        GachaCard_Booster:
          boosterTypeMapping: [{boosterType: Attack, icon: art/ui/capsule.svg, boosterSavingSO: gacha-test/attack-boosters}]
          itemModules: [PvPBoosterRewardModule: {boosterSavingSO: gacha-test/attack-boosters}, MonoImageItemModule]
    )");
    const auto bare =
        Content::Load<GachaCard_Booster>("gacha-test/bare-booster")->Clone({PvPBoosterType::Hp});
    // A reference into the clone, which `bare` must keep alive to the end of the test.
    const auto& booster = static_cast<GachaCard_Booster&>(*bare);
    EXPECT_EQ(booster.BoosterType(), PvPBoosterType::Hp);
    // The map has no entry for Hp, so the type changes and the counter does not: the module keeps
    // the attack counter from the file. The image module was given no picture, hence the null
    // icon.
    EXPECT_EQ(booster.GetModule<PvPBoosterRewardModule>()->BoosterSavingSO(), Counter("attack-boosters"));
    EXPECT_EQ(booster.Icon(), nullptr);
    EXPECT_EQ(booster.GetIconByType(), nullptr);
    EXPECT_EQ(booster.FindBoosterByType(PvPBoosterType::Hp), nullptr);
}

TEST_F(GachaCardKindsTest, AnItemCardLooksLikeItsItemAndGrantsOneCardOfIt) {
    WriteItem("knight", RarityType::Epic);
    const auto card = ItemCard("knight");

    EXPECT_EQ(card->GachaItemSO(), Item("knight"));
    EXPECT_EQ(ItemSOHelper::GetDisplayName(*card), "The knight");
    EXPECT_EQ(card->Icon(), Art("badge.svg"));
    EXPECT_EQ(ItemSOHelper::GetRarityType(*card), RarityType::Epic);

    card->GrantReward();
    // The card is a stand-alone clone, but the count it raises belongs to the item asset, so it is
    // read from there.
    EXPECT_EQ(ItemSOHelper::GetNumOfCards(*Item("knight")), 1);
}

TEST_F(GachaCardKindsTest, ACardWithoutItsRewardModuleAnswersDefaultsAndIgnoresWrites) {
    game.Write("assets/gacha-test/blank-currency.yaml", "GachaCard_Currency: {}");
    game.Write("assets/gacha-test/blank-booster.yaml", "GachaCard_Booster: {}");
    game.Write("assets/gacha-test/blank-item.yaml", "GachaCard_GachaItem: {}");
    WriteItem("knight", RarityType::Epic);

    // The parameters ask for 7 medals, an Hp booster and the knight, but the blank templates have
    // no module to hold them. The values must be dropped, and the getters answer with 0, Standard,
    // Attack and null.
    const auto currency =
        Content::Load<GachaCard_Currency>("gacha-test/blank-currency")->Clone({7, CurrencyType::Medal});
    const auto booster =
        Content::Load<GachaCard_Booster>("gacha-test/blank-booster")->Clone({PvPBoosterType::Hp});
    const auto item = Content::Load<GachaCard_GachaItem>("gacha-test/blank-item")->Clone({Item("knight")});

    EXPECT_EQ(static_cast<GachaCard_Currency&>(*currency).Amount(), 0);
    EXPECT_EQ(static_cast<GachaCard_Currency&>(*currency).CurrencyType(), CurrencyType::Standard);
    EXPECT_EQ(static_cast<GachaCard_Booster&>(*booster).BoosterType(), PvPBoosterType::Attack);
    EXPECT_EQ(static_cast<GachaCard_GachaItem&>(*item).GachaItemSO(), nullptr);
    // Nothing is left to compare; the grant has to get through without a reward module.
    currency->GrantReward();
}

TEST_F(GachaCardKindsTest, CardsTellWhatTheyAre) {
    game.Write("assets/gacha-test/blank-item.yaml", "GachaCard_GachaItem: {}");
    WriteItem("knight", RarityType::Epic);

    EXPECT_EQ(Booster(PvPBoosterType::Hp)->ToString(), "BoosterCardHp");
    EXPECT_EQ(Currency(40, CurrencyType::Standard)->ToString(), "StandardCard40");
    EXPECT_EQ(ItemCard("knight")->ToString(), "GachaItemCard_knight");
    // Cloned without an item, so the text has to fall back to a fixed word instead of reading a
    // name through a null reference.
    EXPECT_EQ(Content::Load<GachaCard_GachaItem>("gacha-test/blank-item")->Clone({})->ToString(),
              "GachaItemCard_Null");
}

TEST_F(GachaCardKindsTest, EqualCardsGroupByCurrencyByBoosterKindAndByItem) {
    WriteItem("knight", RarityType::Epic);
    WriteItem("scout", RarityType::Common);
    game.Write("assets/gacha-test/blank-item.yaml", "GachaCard_GachaItem: {}");
    const auto money = Currency(100, CurrencyType::Standard);
    const auto knight = ItemCard("knight");
    const auto empty = Content::Load<GachaCard_GachaItem>("gacha-test/blank-item")->Clone({});

    // Equal cards are spread out on purpose, since grouping must not rely on neighbours. The
    // knight appears as three uses of one object and one separate card, and all four belong
    // together.
    const auto groups = GachaSystemExtension::GroupDuplicate({
        money,
        Currency(5, CurrencyType::Premium),
        Currency(300, CurrencyType::Standard),
        knight,
        knight,
        Booster(PvPBoosterType::Hp),
        knight,
        ItemCard("scout"),
        ItemCard("knight"),
        Booster(PvPBoosterType::Hp),
        Booster(PvPBoosterType::Attack),
        empty,
        empty,
    });

    std::vector<std::pair<std::string, int>> seen;
    seen.reserve(groups.size());
    for (const auto& group : groups) {
        seen.emplace_back(group.representativeCard->ToString(), group.cardsAmount);
    }
    // Groups stand in the order of their first card, and 13 cards make 8 groups. The number counts
    // cards and not coins: 100 and 300 coins give 2. Cards without an item equal nothing, not even
    // themselves, so the same empty card listed twice makes two groups of one.
    EXPECT_THAT(seen, ElementsAre(std::pair("StandardCard100", 2), std::pair("PremiumCard5", 1),
                                  std::pair("GachaItemCard_knight", 4), std::pair("BoosterCardHp", 2),
                                  std::pair("GachaItemCard_scout", 1), std::pair("BoosterCardAttack", 1),
                                  std::pair("GachaItemCard_Null", 1), std::pair("GachaItemCard_Null", 1)));
    // The representative is the first card object of its group and not a copy, which is why the
    // group of 100 and 300 coins reads StandardCard100.
    EXPECT_EQ(groups[0].representativeCard, money);
    EXPECT_EQ(groups[2].representativeCard, knight);
}

TEST_F(GachaCardKindsTest, ARepeatMakesFreshCardsOnEveryWalkAndNoneForNoCount) {
    const auto generator = game.Spawn<GachaCardGenerator>(
        "components: [GachaCardGenerator: {cardTemplates: gacha-test/templates}]");

    // The result is a range that makes its cards while it is walked, so it is kept in a variable
    // and walked twice: 2 walks of 3 cards give 6.
    const auto cards = generator->GenerateRepeat<GachaCard_Currency>(3, {10, CurrencyType::Premium});
    std::vector<std::shared_ptr<GachaCard_Currency>> made;
    for (int walk = 0; walk < 2; ++walk) {
        for (const auto& card : cards) {
            EXPECT_EQ(card->Amount(), 10);
            made.push_back(card);
        }
    }
    ASSERT_EQ(made.size(), 6u);
    // The set compares pointers. `made` keeps all the cards alive, so an address cannot be used
    // again and six entries prove six separate objects.
    EXPECT_EQ(std::set(made.begin(), made.end()).size(), 6u);
    // Zero and negative counts give a range that is at its end from the start, so a caller can
    // loop over it without checking the count.
    EXPECT_EQ(generator->GenerateRepeat<GachaCard_Currency>(0, {}).begin(), std::default_sentinel);
    EXPECT_EQ(generator->GenerateRepeat<GachaCard_Currency>(-2, {}).begin(), std::default_sentinel);
}

TEST_F(GachaCardKindsTest, ThePlainCardFactoryMakesNoCardsOfAProduct) {
    const auto generator = game.Spawn<GachaCardGenerator>(
        "components: [GachaCardGenerator: {cardTemplates: gacha-test/templates}]");
    // The product does hold something, 75 gems, so the empty result comes from this generator and
    // not from an empty product. A null product gets the same answer.
    const auto product = game.Author<ShopProductSO>("gacha-test/gems", R"(
        ShopProductSO: {currencyItems: {Premium: {value: 75}}}
    )");

    EXPECT_TRUE(generator->Generate(product).empty());
    EXPECT_TRUE(generator->Generate(nullptr).empty());
}
