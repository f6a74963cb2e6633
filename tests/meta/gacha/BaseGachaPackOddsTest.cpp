#include <cmath>
#include <map>

#include <gtest/gtest.h>

#include "engine/base/Random.h"
#include "meta/gacha/BaseGachaPack.h"
#include "meta/gacha/GachaCard_Booster.h"
#include "meta/gacha/GachaCard_Currency.h"
#include "meta/gacha/GachaCard_GachaItem.h"
#include "meta/gacha/GachaFixture.h"
#include "meta/items/ItemSOHelper.h"

using namespace Engine;
using namespace GachaSystem::Core;

namespace {

/// What a few thousand packs of a shop-like table held, counted by what the rules say about each draw.
struct Tally {
    int packs = 0;
    int lowCoinPacks = 0;  ///< Coin amounts from the first of the two ranges.
    int boosterPacks = 0;
    int twoBoosterPacks = 0;
    int boosters = 0;
    int hpBoosters = 0;
    int itemCards = 0;
    int gearCards = 0;
    std::map<RarityType, int> rarities;
    int packsWithoutGuarantee = 0;
    int excludedCards = 0;
    int epicCharacterClumps = 0;
    int maxedEpicCharacterClumps = 0;
    int commonGearClumps = 0;
    int maxedCommonGearClumps = 0;
    int largeCommonGearRuns = 0;  ///< Packs with more than five Common gear cards...
    int splitCommonGearRuns = 0;  ///< ...and of those, the ones whose cards came in two clumps.
    int smallRunsSplit = 0;       ///< Five or fewer that did not come as one clump.
};

/// A coin card (50-150 at 0.7, 200-300 at 0.3), a gem card, half the time 1 or 2 boosters (Hp three times as
/// often as Attack), and item cards with one guaranteed Epic. Gear is drawn at 0.6 and characters at 0.4.
/// The ranger belongs to a later arena; the knight and the sword are at their highest level.
class BaseGachaPackOddsTest : public GachaFixture {
protected:
    static constexpr int packCount = 5000;
    static constexpr float commonOdds = 0.6f * 0.7f + 0.4f * 0.6f;
    static constexpr float epicOdds = 0.6f * 0.25f + 0.4f * 0.3f;
    static constexpr float legendaryOdds = 0.6f * 0.05f + 0.4f * 0.1f;

    BaseGachaPackOddsTest() {
        WriteItem("scout", RarityType::Common);
        WriteItem("ranger", RarityType::Common, 3);
        WriteItem("knight", RarityType::Epic, 1, true);
        WriteItem("duke", RarityType::Epic, 2);
        WriteItem("queen", RarityType::Legendary);
        WriteItem("helmet", RarityType::Common);
        WriteItem("visor", RarityType::Epic);
        WriteItem("sword", RarityType::Common, 1, true);
        WriteItem("axe", RarityType::Legendary, 2);
        WriteGearType("heads");
        WriteGearType("blades");
        game.Write("assets/gacha-test/shop-pack.yaml", R"(
            BaseGachaPack:
              cardTemplates: gacha-test/templates
              foundInArena: 2
              totalCardsCount: 10
              guaranteedCardsCountList: [{rarity: Epic, count: 1}, {rarity: Legendary, count: 0}]
              moneyCardRngInfos: [{min: 50, max: 150, probability: 7}, {min: 200, max: 300, probability: 3}]
              gemCardRngInfos: [{min: 2, max: 4, probability: 1}]
              noBoosterProb: 0.5
              minBoosterCardsCount: 1
              maxBoosterCardsCount: 2
              boosterCardRngInfos: [{boosterType: Hp, probability: 0.3}, {boosterType: Attack, probability: 0.1}]
              gearCardProbability: 3
              gearCardRngInfos:
                - {rarity: Common, probability: 0.7}
                - {rarity: Epic, probability: 0.25}
                - {rarity: Legendary, probability: 0.05}
              characterCardProbability: 2
              characterCardRngInfos:
                - {rarity: Common, probability: 6}
                - {rarity: Epic, probability: 3}
                - {rarity: Legendary, probability: 1}
              characterDropRateTables:
                - rarity: Common
                  dropRates: [{characterSO: gacha-test/scout, probability: 0.5}, {characterSO: gacha-test/ranger, probability: 0.5}]
                - rarity: Epic
                  dropRates: [{characterSO: gacha-test/knight, probability: 0.5}, {characterSO: gacha-test/duke, probability: 0.5}]
                - rarity: Legendary
                  dropRates: [{characterSO: gacha-test/queen, probability: 1}]
              gearTypeDropRateTables:
                - dropRates:
                    - gearTypeManagerSO: gacha-test/heads
                      gearDropRates: [{itemSO: gacha-test/helmet, probability: 0.4}, {itemSO: gacha-test/visor, probability: 0.2}]
                    - gearTypeManagerSO: gacha-test/blades
                      gearDropRates: [{itemSO: gacha-test/sword, probability: 0.3}, {itemSO: gacha-test/axe, probability: 0.1}]
        )");
    }

    static bool IsGear(const std::string& name) {
        return name == "helmet" || name == "visor" || name == "sword" || name == "axe";
    }

    static void Count(const Cards& cards, Tally& tally) {
        ++tally.packs;
        const auto coins = std::dynamic_pointer_cast<GachaCard_Currency>(cards.at(0));
        tally.lowCoinPacks += coins->Amount() <= 150;

        int boosters = 0;
        for (const auto& card : cards) {
            if (const auto booster = std::dynamic_pointer_cast<GachaCard_Booster>(card)) {
                ++boosters;
                tally.hpBoosters += booster->BoosterType() == PvPBoosterType::Hp;
            }
        }
        tally.boosters += boosters;
        tally.boosterPacks += boosters > 0;
        tally.twoBoosterPacks += boosters == 2;

        CountItems(cards, tally);
    }

    static void CountItems(const Cards& cards, Tally& tally) {
        int rare = 0;
        int commonGear = 0;
        int commonGearRuns = 0;
        const GachaCard* previous = nullptr;
        for (const auto& card : cards) {
            const auto itemCard = std::dynamic_pointer_cast<GachaCard_GachaItem>(card);
            if (!itemCard) {
                continue;
            }
            const std::string name = itemCard->GachaItemSO()->Name();
            const RarityType rarity = ItemSOHelper::GetRarityType(*card);
            ++tally.itemCards;
            ++tally.rarities[rarity];
            tally.gearCards += IsGear(name);
            rare += rarity != RarityType::Common;
            tally.excludedCards += name == "ranger";

            // A clump is a run of one card object.
            const bool isNewClump = card.get() != previous;
            previous = card.get();
            if (isNewClump && rarity == RarityType::Epic && !IsGear(name)) {
                ++tally.epicCharacterClumps;
                tally.maxedEpicCharacterClumps += name == "knight";
            }
            if (rarity == RarityType::Common && IsGear(name)) {
                ++commonGear;
                commonGearRuns += isNewClump;
                tally.commonGearClumps += isNewClump;
                tally.maxedCommonGearClumps += isNewClump && name == "sword";
            }
        }
        tally.packsWithoutGuarantee += rare == 0;
        if (commonGear > 5) {
            ++tally.largeCommonGearRuns;
            tally.splitCommonGearRuns += commonGearRuns == 2;
        } else if (commonGear > 0) {
            tally.smallRunsSplit += commonGearRuns != 1;
        }
    }

    /// Within five standard deviations of a binomial count of `trials` draws at `odds`.
    static testing::AssertionResult Near(int count, int trials, double odds) {
        const double expected = trials * odds;
        const double bound = 5 * std::sqrt(trials * odds * (1 - odds));
        if (std::abs(count - expected) <= bound) {
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure()
               << count << " of " << trials << ", expected " << expected << " +- " << bound;
    }
};

}  // namespace

TEST_F(BaseGachaPackOddsTest, ManySeededPacksMatchTheirDropTablesAndGuarantees) {
    Random::Seed(20240611);
    const auto pack = Content::Load<BaseGachaPack>("gacha-test/shop-pack");
    Tally tally;
    for (int drawn = 0; drawn < packCount; ++drawn) {
        Count(pack->GenerateCards(), tally);
    }

    // Every rarity has an item in some family, so each pack holds all its cards.
    EXPECT_EQ(tally.itemCards + tally.boosters + 2 * packCount, 10 * packCount);

    EXPECT_TRUE(Near(tally.lowCoinPacks, packCount, 0.7));
    EXPECT_TRUE(Near(tally.boosterPacks, packCount, 0.5));
    EXPECT_TRUE(Near(tally.twoBoosterPacks, tally.boosterPacks, 0.5));
    EXPECT_TRUE(Near(tally.hpBoosters, tally.boosters, 0.75));

    // The guaranteed Epic is the first item card of each pack; the other turns follow the weights.
    EXPECT_EQ(tally.packsWithoutGuarantee, 0);
    const int freeTurns = tally.itemCards - packCount;
    EXPECT_TRUE(Near(tally.rarities[RarityType::Common], freeTurns, commonOdds));
    EXPECT_TRUE(Near(tally.rarities[RarityType::Epic] - packCount, freeTurns, epicOdds));
    EXPECT_TRUE(Near(tally.rarities[RarityType::Legendary], freeTurns, legendaryOdds));
    EXPECT_TRUE(Near(tally.gearCards, tally.itemCards, 0.6));

    EXPECT_EQ(tally.excludedCards, 0);

    // Maxed items keep a fifth: the knight's 0.5 becomes 0.1 beside the duke's 0.9. The sword's 0.3 becomes
    // 0.06 and its lost weight goes to the axe of its own type, beside the helmet's 0.4.
    EXPECT_TRUE(Near(tally.maxedEpicCharacterClumps, tally.epicCharacterClumps, 0.1));
    EXPECT_TRUE(Near(tally.maxedCommonGearClumps, tally.commonGearClumps, 0.06 / 0.46));

    // Up to five cards of a rarity are one clump; more are one or two, evenly.
    EXPECT_EQ(tally.smallRunsSplit, 0);
    EXPECT_GT(tally.largeCommonGearRuns, 40);
    EXPECT_TRUE(Near(tally.splitCommonGearRuns, tally.largeCommonGearRuns, 0.5));
}
