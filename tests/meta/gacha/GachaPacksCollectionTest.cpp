/*
 * Checks how a pack is drawn from a collection, by plain weights or by the scripted strategy, and
 * what a bare pack answers. The scripted strategy reads the wins in the chosen arena first: the
 * opening wins pick from the first row, and after that a stored position selects a row and column.
 * When the position lies outside the rows, a pack is drawn by weight and its kind decides where
 * the position goes next. Wins and position live in shared assets, so a scripted test sets what
 * its draw depends on beforehand.
 */
#include "meta/gacha/GachaPacksCollection.h"

#include <gtest/gtest.h>

#include "core/data/TypedVariables.h"
#include "engine/base/Random.h"
#include "meta/MetaGame.h"
#include "meta/arenas/PvPArenaSO.h"
#include "meta/gacha/GachaPack.h"
#include "meta/gacha/RandomPackWithConditionStrategySO.h"

using namespace Engine;
using namespace GachaSystem::Core;
using PackType = RandomPackWithConditionStrategySO::GachaPackType;

namespace {

/// Two Classic packs, a Great and an Ultra pack, and a scripted strategy with the rows
/// [[Classic, Great], [Great, Classic], [Ultra]] over the player's chosen arena.
class GachaPacksCollectionTest : public testing::Test {
protected:
    GachaPacksCollectionTest() {
        // The name key matters because a pack's kind is read from its name. Both Classic packs are
        // therefore of one kind, and "Ultra Pack" is Ultra for containing neither of the other two
        // words.
        for (const std::string name : {"Classic Pack", "Classic Spare", "Great Pack", "Ultra Pack"}) {
            game.Write("assets/packs-test/" + name + ".yaml", "name: " + name + "\nGachaPack: {}");
        }
        game.Write("assets/packs-test/arena.yaml", "DroneArenaSO: {guid: packs-test-arena}");
        game.Write("assets/packs-test/chosen.yaml", "PvPArenaVariable: {initialValue: packs-test/arena}");
        game.Write("assets/packs-test/position.yaml", "IntVariable: {}");
        game.Write("assets/packs-test/scripted.yaml", R"(
            RandomPackWithConditionStrategySO:
              currentChosenArena: packs-test/chosen
              encodingNumberVariable: packs-test/position
              gachaPackTypeArr2D: [[Classic, Great], [Great, Classic], [Ultra]]
        )");
        game.Write("assets/packs-test/plain.yaml", "RandomPackStrategySO: {}");
    }

    /// The four packs in the order above, with these weights, drawn by the named strategy.
    Ref<GachaPacksCollection> Collection(const std::string& strategy, float classic, float spare, float great,
                                         float ultra) {
        // The running number gives each collection its own asset name, so a test can author
        // several with different weights.
        const auto name = "packs-test/collection" + std::to_string(++collections);
        return game.Author<GachaPacksCollection>(name, fmt::format(R"(
            GachaPacksCollection:
              randomPackStrategySO: packs-test/{}
              packRngInfos:
                - {{pack: packs-test/Classic Pack, probability: {}}}
                - {{pack: packs-test/Classic Spare, probability: {}}}
                - {{pack: packs-test/Great Pack, probability: {}}}
                - {{pack: packs-test/Ultra Pack, probability: {}}}
        )",
                                                                   strategy, classic, spare, great, ultra));
    }

    static Ref<GachaPack> Pack(const std::string& name) {
        return Content::Load<GachaPack>("packs-test/" + name);
    }
    static Ref<IntVariable> Position() { return Content::Load<IntVariable>("packs-test/position"); }
    static void SetWins(int wins) {
        Content::Load<PvPArenaSO>("packs-test/arena")->SetTotalNumOfWonMatches(wins);
    }

    MetaGame game;
    int collections = 0;
};

}  // namespace

TEST_F(GachaPacksCollectionTest, APacksKindComesFromItsNameWithClassicTestedFirst) {
    const struct {
        const char* name;
        PackType kind;
    } cases[] = {
        {"Great Box", PackType::Great},         {"Classic Great", PackType::Classic},
        {"Great Classic", PackType::Classic},   {"Mystery", PackType::Ultra},
        {"great classic box", PackType::Ultra}, {"Ultra", PackType::Ultra},
    };
    // The match is case-sensitive and Ultra is the fallback. "Great Classic" is Classic although
    // Great comes first in the name, while "great classic box" and "Mystery" both end up as Ultra.
    for (const auto& [name, kind] : cases) {
        const auto pack = game.Author<GachaPack>(std::string("packs-test/kind ") + name,
                                                 std::string("name: ") + name + "\nGachaPack: {}");
        EXPECT_EQ(RandomPackWithConditionStrategySO::GetPackType(*pack), kind) << name;
    }
}

TEST_F(GachaPacksCollectionTest, TheFirstRowIsHandedOutByWinsWithoutMovingThePosition) {
    // Only Classic Pack has any weight, so getting Great Pack at one win proves that the row
    // decides here and not the weights. The number of wins is the column: 0 gives Classic, 1 gives
    // Great.
    const auto collection = Collection("scripted", 1, 0, 0, 0);
    Position()->SetValue(7);

    SetWins(0);
    EXPECT_EQ(collection->GetRandom(), Pack("Classic Pack"));
    SetWins(1);
    EXPECT_EQ(collection->GetRandom(), Pack("Great Pack"));
    EXPECT_EQ(Position()->GetValue(), 7);
}

TEST_F(GachaPacksCollectionTest, PastTheOpeningThePositionWalksTheRowsThenDrawsByWeight) {
    // The first row has two columns, so two wins are the fewest that end the opening.
    SetWins(2);
    const struct {
        float classic, great, ultra;
        int position;
        const char* pack;
        int positionAfter;
    } cases[] = {
        {1, 0, 0, 100, "Great Pack", 101},    // row 1, column 0
        {1, 0, 0, 101, "Classic Pack", 102},  // the first Classic of the collection, whatever its weight
        {0, 0, 1, 102, "Ultra Pack", 200},    // row 1 is used up: a drawn Ultra pack moves to row 2
        {0, 1, 0, 201, "Great Pack", 100},    // row 2 is used up: a drawn Great pack moves to row 1
        {1, 0, 0, 200, "Ultra Pack", 201},
        {1, 0, 0, 1, "Great Pack", 2},        // positions 0 to 99 walk the first row too
        {1, 0, 0, 299, "Classic Pack", 300},  // a Classic draw only counts on
        {0, 0, 1, 300, "Ultra Pack", 200},    // a row past the third draws by weight
        {1, 0, 0, 457, "Classic Pack", 458},
    };
    // A position reads as row times 100 plus column: 101 is row 1, column 1, which holds Classic,
    // and the position moves on to 102. Column 2 does not exist in that row, so 102 draws by
    // weight. A drawn Great pack sends the position to 100, an Ultra pack to 200, and a Classic
    // pack adds one, even across a hundred as from 299 to 300.
    for (const auto& [classic, great, ultra, position, pack, positionAfter] : cases) {
        const auto collection = Collection("scripted", classic, 0, great, ultra);
        // The position asset is shared by all the cases and moved by each draw, so it is set again
        // every time.
        Position()->SetValue(position);
        EXPECT_EQ(collection->GetRandom(), Pack(pack)) << position;
        EXPECT_EQ(Position()->GetValue(), positionAfter) << position;
    }
}

TEST_F(GachaPacksCollectionTest, ClassicDrawsPastTheFirstRowCountThePositionUp) {
    SetWins(2);
    // Position 5 is row 0, column 5, past that row's two entries, so each draw goes by weight.
    // Only the spare has weight, and its three Classic draws move the position from 5 to 8.
    Position()->SetValue(5);
    const auto collection = Collection("scripted", 0, 1, 0, 0);

    for (int draw = 0; draw < 3; ++draw) {
        EXPECT_EQ(collection->GetRandom(), Pack("Classic Spare"));
    }
    EXPECT_EQ(Position()->GetValue(), 8);
}

TEST_F(GachaPacksCollectionTest, ThePlainDrawTakesRawWeightsSoAShortTotalSometimesGivesNoPack) {
    // A fixed seed keeps the counts the same from run to run.
    Random::Seed(11);
    // The weights are used as probabilities without being scaled to a total of 1. They add up to
    // 0.4, so about 0.6 of the draws return a null pack.
    const auto collection = Collection("plain", 0.1f, 0, 0.3f, 0);
    constexpr int draws = 4000;
    int classic = 0;
    int great = 0;
    int none = 0;
    for (int draw = 0; draw < draws; ++draw) {
        const auto pack = collection->GetRandom();
        classic += pack == Pack("Classic Pack");
        great += pack == Pack("Great Pack");
        none += !pack;
    }

    // Five standard deviations of a binomial count on either side.
    const auto near = [](int count, double share) {
        return std::abs(count - draws * share) < 5 * std::sqrt(draws * share * (1 - share));
    };
    EXPECT_TRUE(near(classic, 0.1)) << classic;
    EXPECT_TRUE(near(great, 0.3)) << great;
    EXPECT_TRUE(near(none, 0.6)) << none;
    // The three counts cover every draw, so neither of the packs with weight zero was ever
    // returned.
    EXPECT_EQ(classic + great + none, draws);
}

TEST_F(GachaPacksCollectionTest, APackOfWeightZeroIsNotAvailableButStillStandsInAScriptedRow) {
    const auto collection = Collection("scripted", 0, 0.5f, 0.5f, 1);

    EXPECT_EQ(collection->GetAllAvailablePacks(),
              (std::vector{Pack("Classic Spare"), Pack("Great Pack"), Pack("Ultra Pack")}));
    // With no wins the script asks for a Classic pack and takes the first one in the collection,
    // although its weight is 0 and the spare has 0.5.
    SetWins(0);
    EXPECT_EQ(collection->GetRandom(), Pack("Classic Pack"));
}

TEST_F(GachaPacksCollectionTest, APackGuaranteesNothingUntilToldAndAddsNoRarityItDoesNotList) {
    const auto pack = Pack("Great Pack");
    EXPECT_EQ(pack->GetGuaranteedCardsCount(RarityType::Epic), 0);
    EXPECT_EQ(pack->GetGuaranteedCardsCount(RarityType::Legendary), 0);

    // Rare is not among the rarities the pack lists, so this call changes nothing and the count
    // reads back as 0. Legendary is listed and takes its new value.
    pack->SetGuaranteedCardsCount(RarityType::Rare, 3);
    pack->SetGuaranteedCardsCount(RarityType::Legendary, 2);
    EXPECT_EQ(pack->GetGuaranteedCardsCount(RarityType::Rare), 0);
    EXPECT_EQ(pack->GetGuaranteedCardsCount(RarityType::Legendary), 2);
    EXPECT_EQ(pack->GetDisplayName(), "empty");
    EXPECT_TRUE(pack->GenerateCards().empty());
}
