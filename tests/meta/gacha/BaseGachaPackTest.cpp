/*
 * Authors small gacha packs as YAML and checks which cards they draw, in what order and with what
 * weights. A test writes its items and gear types first, then the pack that refers to them, and
 * then generates cards or calls the adjusting, importing or printing methods directly. Where an
 * outcome depends on chance, the test seeds Random and either repeats over many seeds to check
 * what must hold for all of them, or leaves one possible result. Expected lists spell out the
 * order of the cards as well as their number.
 */
#include "meta/gacha/BaseGachaPack.h"

#include <set>

#include <gmock/gmock.h>

#include "engine/base/Random.h"
#include "meta/gacha/GachaCard_Booster.h"
#include "meta/gacha/GachaCard_Currency.h"
#include "meta/gacha/GachaFixture.h"
#include "meta/items/ItemManagerSO.h"
#include "support/LogWatch.h"

using namespace Engine;
using namespace GachaSystem::Core;
using testing::Each;
using testing::ElementsAre;

namespace {

// In the WriteItem calls below, the third argument is the arena that an item belongs to and the
// fourth marks it as being at its highest level. Packs are of arena 2, so an item of arena 3 is
// out of their reach.
class BaseGachaPackTest : public GachaFixture {
protected:
    /// A pack of the arena 2 over the card templates, with `body` laid over it.
    Ref<BaseGachaPack> Pack(const std::string& body) {
        // The counter gives every pack of a test its own asset name, so a second pack does not
        // land on the first. `body` is appended inside the BaseGachaPack mapping, hence its keys
        // must be indented by two spaces to be read as fields of the pack.
        const auto name = "gacha-test/pack" + std::to_string(++packs);
        return game.Author<BaseGachaPack>(name,
                                          "BaseGachaPack:\n  cardTemplates: gacha-test/templates\n"
                                          "  foundInArena: 2\n" +
                                              body);
    }

    /// Item cards only: `count` of them, all characters, whose rarity weights are those given.
    Ref<BaseGachaPack> CharacterPack(int count, const std::string& rarityWeights, const std::string& tables,
                                     const std::string& more = "") {
        // The same weights go to characters and gear, but characterCardProbability is the one
        // family weight set, so a gear card can come only from the fallback between families. The
        // placeholders are filled in order, and braces inside the arguments are kept as they are,
        // which lets YAML flow maps pass through. Further lines in `tables` need their own
        // indentation.
        return Pack(fmt::format(R"(
  totalCardsCount: {}
  characterCardProbability: 1
  characterCardRngInfos: {}
  gearCardRngInfos: {}
  {}
  {}
)",
                                count, rarityWeights, rarityWeights, tables, more));
    }

    int packs = 0;
};

}  // namespace

TEST_F(BaseGachaPackTest, APackHoldsACoinCardAGemCardAndItemCardsForTheRest) {
    WriteItem("scout", RarityType::Common);
    // One coin card and one gem card out of 10 leave 8 for items. The booster range asks for 3,
    // but noBoosterProb of 1 must win over it, or only 5 item cards would be left.
    const auto pack = Pack(R"(
  totalCardsCount: 10
  moneyCardRngInfos: [{min: 100, max: 200, probability: 1}]
  gemCardRngInfos: [{min: 5, max: 5, probability: 1}]
  noBoosterProb: 1
  minBoosterCardsCount: 3
  maxBoosterCardsCount: 3
  boosterCardRngInfos: [{boosterType: Hp, probability: 1}]
  characterCardProbability: 1
  characterCardRngInfos: [{rarity: Common, probability: 1}]
  characterDropRateTables: [{rarity: Common, dropRates: [{characterSO: gacha-test/scout, probability: 1}]}]
)");

    for (int seed = 0; seed < 20; ++seed) {
        Random::Seed(seed);
        const auto cards = pack->GenerateCards();
        ASSERT_EQ(cards.size(), 10u);
        const auto coins = std::dynamic_pointer_cast<GachaCard_Currency>(cards[0]);
        const auto gems = std::dynamic_pointer_cast<GachaCard_Currency>(cards[1]);
        // Stops the test here if a cast failed, since the next lines dereference both pointers.
        ASSERT_TRUE(coins && gems);
        EXPECT_EQ(coins->CurrencyType(), CurrencyType::Standard);
        EXPECT_GE(coins->Amount(), 100);
        EXPECT_LE(coins->Amount(), 200);
        EXPECT_EQ(gems->CurrencyType(), CurrencyType::Premium);
        EXPECT_EQ(gems->Amount(), 5);
        EXPECT_THAT(ItemNames(cards),
                    ElementsAre("scout", "scout", "scout", "scout", "scout", "scout", "scout", "scout"));
    }
}

TEST_F(BaseGachaPackTest, TheGuaranteedRaritiesComeFirstWhateverTheWeightsSay) {
    WriteItem("scout", RarityType::Common);
    WriteItem("knight", RarityType::Epic);
    WriteItem("queen", RarityType::Legendary);
    // The weights allow nothing but Common, so the Epics and the Legendary can come only from the
    // guarantee. It takes 2 + 1 of the 8 cards and leaves 5 for the scout. The returned list runs
    // from Common up to Legendary, so the guaranteed cards stand at its end even though they do
    // not depend on the roll.
    const auto pack =
        CharacterPack(8, "[{rarity: Common, probability: 1}]", R"(characterDropRateTables:
    - {rarity: Common, dropRates: [{characterSO: gacha-test/scout, probability: 1}]}
    - {rarity: Epic, dropRates: [{characterSO: gacha-test/knight, probability: 1}]}
    - {rarity: Legendary, dropRates: [{characterSO: gacha-test/queen, probability: 1}]})",
                      "guaranteedCardsCountList: [{rarity: Epic, count: 2}, {rarity: Legendary, count: 1}]");

    Random::Seed(4);
    EXPECT_THAT(ItemNames(pack->GenerateCards()),
                ElementsAre("scout", "scout", "scout", "scout", "scout", "knight", "knight", "queen"));
}

TEST_F(BaseGachaPackTest, ARarityThatOneFamilyLacksGoesToTheOtherFamilyThenOneRarityDown) {
    WriteItem("helmet", RarityType::Legendary);
    WriteItem("shield", RarityType::Epic);
    WriteItem("knight", RarityType::Epic);
    WriteItem("boots", RarityType::Common);
    WriteGearType("armour");
    // Puts the given items under a single gear type; the armour asset must exist before a pack
    // refers to it.
    const auto gear = [](const std::string& items) {
        return "gearTypeDropRateTables: [{dropRates: [{gearTypeManagerSO: gacha-test/armour, gearDropRates: "
               "[" +
               items + "]}]}]";
    };
    const auto characters = [](const std::string& rarity, const std::string& item) {
        return "characterDropRateTables: [{rarity: " + rarity + ", dropRates: [{characterSO: gacha-test/" +
               item + ", probability: 1}]}]";
    };
    // `rolled` is the one rarity with a weight, and the two tables decide where that roll can
    // land. The search tries both families at a rarity before it steps down, and it does not step
    // up: the last case has Epic items in both families and still draws nothing.
    const struct {
        std::string rolled, gearItems, characterTable;
        std::vector<std::string> drawn;
    } cases[] = {
        // Only gear has a Legendary item.
        {"Legendary",
         "{itemSO: gacha-test/helmet, probability: 1}",
         characters("Epic", "knight"),
         {"helmet", "helmet"}},
        // Neither has one: Epic, characters first.
        {"Legendary",
         "{itemSO: gacha-test/shield, probability: 1}",
         characters("Epic", "knight"),
         {"knight", "knight"}},
        // Neither has an Epic either: Common, from gear.
        {"Legendary", "{itemSO: gacha-test/boots, probability: 1}", "", {"boots", "boots"}},
        // Common is the last step: without a Common item the card is dropped.
        {"Common", "{itemSO: gacha-test/shield, probability: 1}", characters("Epic", "knight"), {}},
    };
    for (const auto& [rolled, gearItems, characterTable, drawn] : cases) {
        // No seed is needed, because a pack here has one rarity to roll and at most one item per
        // family. The line break and two spaces put the character table on a line of its own as a
        // further field of the pack.
        const auto pack = CharacterPack(2, "[{rarity: " + rolled + ", probability: 1}]",
                                        gear(gearItems) + "\n  " + characterTable);
        EXPECT_EQ(ItemNames(pack->GenerateCards()), drawn) << rolled << " " << gearItems;
    }
}

TEST_F(BaseGachaPackTest, CardsOfOneRarityComeInOneClumpUpToFiveAndInOneOrTwoAbove) {
    WriteItem("knight", RarityType::Epic);
    WriteItem("duke", RarityType::Epic);
    const auto tables = R"(characterDropRateTables:
    - {rarity: Epic, dropRates: [{characterSO: gacha-test/knight, probability: 1}, {characterSO: gacha-test/duke, probability: 1}]})";
    const auto five = CharacterPack(5, "[{rarity: Epic, probability: 1}]", tables);
    const auto six = CharacterPack(6, "[{rarity: Epic, probability: 1}]", tables);

    // Holds the clump sizes seen, in order: six cards of one object give {6}, and two of one
    // object followed by four of another give {2, 4}.
    std::set<std::vector<size_t>> shapes;
    for (int seed = 0; seed < 40; ++seed) {
        Random::Seed(seed);
        const auto clump = five->GenerateCards();
        ASSERT_EQ(clump.size(), 5u);
        // Compares pointers, so the five cards must be one shared object and not five equal ones.
        EXPECT_THAT(clump, Each(clump[0]));

        const auto cards = six->GenerateCards();
        ASSERT_EQ(cards.size(), 6u);
        // Starts with the first card already counted; the size check above ensures that there is
        // one. A repeat of the previous pointer lengthens the last run and a new pointer opens
        // another. Two neighbouring clumps of the same item would still count as two, provided
        // they are separate objects.
        std::vector<size_t> sizes{1};
        for (size_t card = 1; card < cards.size(); ++card) {
            if (cards[card] == cards[card - 1]) {
                ++sizes.back();
            } else {
                sizes.push_back(1);
            }
        }
        shapes.insert(sizes);
    }
    // Over the 40 seeds both outcomes have to turn up, the whole clump and at least one split. The
    // loop then rules out a third clump in any of them.
    EXPECT_TRUE(shapes.contains({6}));
    EXPECT_GT(shapes.size(), 1u);
    for (const auto& sizes : shapes) {
        EXPECT_LE(sizes.size(), 2u);
    }
}

TEST_F(BaseGachaPackTest, ItemsAtTheirHighestLevelKeepAFifthOfTheirWeightAndTheRestGoesToTheOthers) {
    WriteItem("knight", RarityType::Epic, 1, true);
    WriteItem("duke", RarityType::Epic);
    WriteItem("queen", RarityType::Legendary, 1, true);
    WriteItem("king", RarityType::Legendary, 1, true);
    // Both items of the heads are at their highest level and those of the other two types are not.
    // The weight the heads lose therefore has no taker within their own type and must cross to the
    // others.
    for (const std::string gear : {"helmet", "visor", "sword", "bow"}) {
        WriteItem(gear, RarityType::Common, 1, gear == "helmet" || gear == "visor");
    }
    for (const std::string type : {"heads", "blades", "bows"}) {
        WriteGearType(type);
    }
    const auto pack = Pack(R"(
  characterDropRateTables:
    - {rarity: Epic, dropRates: [{characterSO: gacha-test/knight, probability: 0.5}, {characterSO: gacha-test/duke, probability: 0.5}]}
    - {rarity: Legendary, dropRates: [{characterSO: gacha-test/queen, probability: 0.5}, {characterSO: gacha-test/king, probability: 0.5}]}
  gearTypeDropRateTables:
    - dropRates:
        - {gearTypeManagerSO: gacha-test/heads, gearDropRates: [{itemSO: gacha-test/helmet, probability: 0.5}, {itemSO: gacha-test/visor, probability: 0.5}]}
        - {gearTypeManagerSO: gacha-test/blades, gearDropRates: [{itemSO: gacha-test/sword, probability: 0.3}]}
        - {gearTypeManagerSO: gacha-test/bows, gearDropRates: [{itemSO: gacha-test/bow, probability: 0.1}]}
)");

    // The adjustment is called directly, so the weights can be read without drawing a card.
    pack->AdjustCharacterDropRateTables();
    pack->AdjustGearDropRateTables();

    std::vector<float> weights;
    for (const auto& table : pack->AdjustedCharacterDropRateTables()) {
        for (const auto& entry : table.dropRates) {
            weights.push_back(entry.probability);
        }
    }
    // The heads give 0.8 of their 1, which the blades and bows share 3 to 1.
    for (const auto& gearType : pack->AdjustedGearTypeDropRateTables()[0].dropRates) {
        for (const auto& gear : gearType.gearDropRates) {
            weights.push_back(gear.probability);
        }
    }
    using testing::FloatNear;
    // The order is knight, duke, queen, king, then helmet, visor, sword, bow. The knight drops
    // from 0.5 to 0.1 and the duke gains the 0.4. Queen and king are both maxed, so there is
    // nobody to give to and they keep exactly 0.5. Helmet and visor free 0.4 each; of that 0.8 the
    // sword gets 0.6 on top of 0.3 and the bow 0.2 on top of 0.1. The gear still sums to 1.4, as
    // authored.
    EXPECT_THAT(weights, ElementsAre(FloatNear(0.1f, 1e-6f), FloatNear(0.9f, 1e-6f), 0.5f, 0.5f,
                                     FloatNear(0.1f, 1e-6f), FloatNear(0.1f, 1e-6f), FloatNear(0.9f, 1e-6f),
                                     FloatNear(0.3f, 1e-6f)));
    // The authored table must keep its weight, as the adjusted one is separate. Adjusting in place
    // would cut a fifth out of a fifth on a second pass, from 0.1 to 0.02.
    EXPECT_EQ(pack->CharacterDropRateTables()[0].dropRates[0].probability, 0.5f);
}

TEST_F(BaseGachaPackTest, ItemsOfALaterArenaAreNeitherDrawnNorCountedAsAvailable) {
    WriteItem("scout", RarityType::Common, 2);
    WriteItem("ranger", RarityType::Common, 3);
    WriteItem("queen", RarityType::Legendary, 3);
    // The roll is Legendary, but the queen is of arena 3, so the search steps down to Common as if
    // she were not in the table. There the ranger's weight of 10 must not count either, which
    // leaves the scout. His arena equals the pack's, so the limit is inclusive.
    const auto pack = CharacterPack(4, "[{rarity: Legendary, probability: 1}]", R"(characterDropRateTables:
    - {rarity: Common, dropRates: [{characterSO: gacha-test/ranger, probability: 10}, {characterSO: gacha-test/scout, probability: 1}]}
    - {rarity: Legendary, dropRates: [{characterSO: gacha-test/queen, probability: 1}]})");

    EXPECT_EQ(pack->GetAllAvailableCharacterSO(), std::vector{Item("scout")});
    for (int seed = 0; seed < 10; ++seed) {
        Random::Seed(seed);
        EXPECT_THAT(ItemNames(pack->GenerateCards()), ElementsAre("scout", "scout", "scout", "scout"));
    }
}

TEST_F(BaseGachaPackTest, BoostersMayTakeMoreThanTheCardsThatRemain) {
    WriteItem("scout", RarityType::Common);
    // One card in total against 2 or 3 boosters leaves a remainder of -1 or -2. That must mean no
    // item cards, and the boosters are not cut back to the total.
    const auto pack = Pack(R"(
  totalCardsCount: 1
  minBoosterCardsCount: 2
  maxBoosterCardsCount: 3
  boosterCardRngInfos: [{boosterType: Hp, probability: 1}, {boosterType: Attack, probability: 1}]
  characterCardProbability: 1
  characterCardRngInfos: [{rarity: Common, probability: 1}]
  characterDropRateTables: [{rarity: Common, dropRates: [{characterSO: gacha-test/scout, probability: 1}]}]
)");

    std::set<size_t> counts;
    for (int seed = 0; seed < 30; ++seed) {
        Random::Seed(seed);
        const auto cards = pack->GenerateCards();
        for (const auto& card : cards) {
            EXPECT_TRUE(std::dynamic_pointer_cast<GachaCard_Booster>(card));
        }
        counts.insert(cards.size());
    }
    // Both ends of the booster range must occur within the 30 seeds, and no other size, so the
    // maximum is inclusive.
    EXPECT_EQ(counts, (std::set<size_t>{2, 3}));
}

TEST_F(BaseGachaPackTest, AnItemFamilyPickWithNoWeightIsReportedAndDrawsNoCard) {
    // Neither family has a weight here, so picking one fails for each of the 2 cards. That gives
    // two errors and an empty pack instead of an exception.
    const auto pack = Pack("  totalCardsCount: 2\n");

    EXPECT_TRUE(pack->GenerateCards().empty());
    EXPECT_THAT(LogWatch::TakeErrors(), ElementsAre("RngInfos is null", "RngInfos is null"));
}

TEST_F(BaseGachaPackTest, TheImportToolFillsTheTables) {
    WriteItem("knight", RarityType::Epic);
    WriteItem("scout", RarityType::Common);
    WriteItem("duke", RarityType::Epic);
    WriteItem("helmet", RarityType::Common);
    WriteItem("sword", RarityType::Epic);
    WriteGearType("heads");
    WriteGearType("blades");
    const auto pack = Pack("");
    const auto heads = Content::Load<ItemManagerSO<>>("gacha-test/heads");
    const auto blades = Content::Load<ItemManagerSO<>>("gacha-test/blades");

    // Rates are given in percent and stored as fractions of 1. The items are mixed by rarity on
    // purpose: the tables follow the order in which a rarity first appears, so Epic comes before
    // Common and gathers the knight and the duke.
    const std::vector<std::pair<Ref<GachaItemSO>, float>> characters{
        {Item("knight"), 30}, {Item("scout"), 50}, {Item("duke"), 20}};
    pack->SetCharacterDropRateTable(&characters);
    const std::vector<std::pair<BaseGachaPack::GearInfo, float>> gear{{{blades, Item("sword")}, 40},
                                                                      {{heads, Item("helmet")}, 60}};
    pack->SetGearDropRateTable(&gear);
    // Medal belongs to neither the coin nor the gem table; the checks below find the gem table
    // empty and a single coin range, the one set by SetMoneyRange.
    pack->SetCurrencyAmount(CurrencyType::Medal, {1, 2, 1});
    pack->SetMoneyRange(10, 20);
    pack->SetGuaranteeAmount(2, 1);
    pack->SetCharacterRarityDropRate(0.7f, 0.2f, 0.1f);

    const auto& tables = pack->CharacterDropRateTables();
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(tables[0].rarity, RarityType::Epic);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(tables[0].AllItemSO(), (std::vector{Item("knight"), Item("duke")}));
    // The duke's 20 percent stays 0.2 of the whole import and is not rescaled to his share among
    // the Epics, which would be 0.4.
    EXPECT_FLOAT_EQ(tables[0].dropRates[1].probability, 0.2f);
    EXPECT_EQ(tables[1].AllItemSO(), std::vector{Item("scout")});
    const auto& gearTable = pack->GearTypeDropRateTables().at(0);
    EXPECT_EQ(gearTable.AllItemSO(), (std::vector<Ref<ItemManagerSO<>>>{blades, heads}));
    EXPECT_FLOAT_EQ(gearTable.dropRates[1].Probability(), 0.6f);
    // A copy, because the table is const and SetProbability changes its object. The weight of a
    // gear type can be read but not set, and trying to do so has to throw.
    auto gearType = gearTable.dropRates[0];
    EXPECT_THROW(gearType.SetProbability(1), std::logic_error);
    EXPECT_TRUE(pack->GemCardRngInfos().empty());
    ASSERT_EQ(pack->MoneyCardRngInfos().size(), 1u);
    EXPECT_EQ(pack->MoneyCardRngInfos()[0].max, 20);
    EXPECT_EQ(pack->GetGuaranteedCardsCount(RarityType::Epic), 2);
    EXPECT_EQ(pack->GetGuaranteedCardsCount(RarityType::Legendary), 1);
    EXPECT_EQ(pack->CharacterCardRngInfos().at(2).rarity, RarityType::Legendary);
    EXPECT_TRUE(pack->GearCardRngInfos().empty());

    // A null list empties the tables that the earlier call filled.
    pack->SetCharacterDropRateTable(nullptr);
    EXPECT_TRUE(pack->CharacterDropRateTables().empty());
}

TEST_F(BaseGachaPackTest, ThePrintoutsLogTheDropShares) {
    WriteItem("scout", RarityType::Common);
    const auto pack = CharacterPack(2, "[{rarity: Common, probability: 1}]",
                                    "characterDropRateTables: [{rarity: Common, dropRates: [{characterSO: "
                                    "gacha-test/scout, probability: 1}]}]");

    pack->PrintGeneratedCards();
    pack->PrintAdjustedCharacterDropRateTable();
    // With one item in the pack its share must be the full 100 percent, both among the generated
    // cards and in the adjusted table. The first printout names the card and the second the item's
    // display name.
    EXPECT_TRUE(LogWatch::Take(LogKind::Log, "GachaItemCard_scout = 100.00% "));
    EXPECT_TRUE(LogWatch::Take(LogKind::Log, "The scout 100.00 /"));

    const auto empty = CharacterPack(2, "[{rarity: Common, probability: 1}]", "");
    // Asking directly for character cards throws here, whereas GenerateCards in the fallback test
    // returned an empty list when no item fitted.
    EXPECT_THROW(empty->GenerateCharacterCards(1), std::runtime_error);
}

TEST_F(BaseGachaPackTest, OthersThatWeighNothingTakeNoShareAndTheMaxedItemIsStillDrawn) {
    WriteItem("knight", RarityType::Epic, 1, true);
    WriteItem("duke", RarityType::Epic);
    // The knight gives up 0.4, but the duke, the one who could take it, weighs 0. A split in
    // proportion to weight would divide by zero, so the duke must stay at 0. The knight's 0.1 is
    // then the whole weight and he is drawn for all three cards.
    const auto pack = CharacterPack(3, "[{rarity: Epic, probability: 1}]", R"(characterDropRateTables:
    - {rarity: Epic, dropRates: [{characterSO: gacha-test/knight, probability: 0.5}, {characterSO: gacha-test/duke, probability: 0}]})");

    EXPECT_THAT(ItemNames(pack->GenerateCards()), ElementsAre("knight", "knight", "knight"));
    // The test makes no adjusting call of its own, so these tables are filled by the GenerateCards
    // call above and must be read after it.
    const auto& weights = pack->AdjustedCharacterDropRateTables().at(0).dropRates;
    EXPECT_FLOAT_EQ(weights[0].probability, 0.1f);
    EXPECT_EQ(weights[1].probability, 0);
}
