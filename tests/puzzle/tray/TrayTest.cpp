/*
 * Checks what a tray deals and when, on boards drawn as rows of colour letters. A test spawns a
 * grid, then a tray from a text config, and lets it deal through Init or a direct handler call.
 * The result is read from `batches`, which grows with a deal that the tray announces, and from
 * Groups(), the shapes on hand. Using up the shapes with Grab() is what brings the next deal. The
 * grid, trucks, colorInStage and storage are passed into the tray's calls, so a test must change
 * them before the deal they should affect.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/events/GameEventHandler.h"
#include "engine/base/Random.h"
#include "engine/scene/Transform.h"
#include "puzzle/PuzzleEventCodes.h"
#include "puzzle/board/Box.h"
#include "puzzle/drones/Drone.h"
#include "puzzle/tray/TrayFixture.h"
#include "support/LogWatch.h"

using namespace Engine;
using namespace Carrowind;
using Quenloft::Events::GameEventHandler;
using testing::Each;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

// A shape's capacity is its number of cells, so in this pool a capacity of 2 or 3 is enough to
// tell which shape was dealt.
constexpr std::string_view pairAndTriple =
    "[{localIndexes: [[0, 0], [1, 0]]}, {localIndexes: [[0, 0], [1, 0], [2, 0]]}]";
// The single lets a deal be filled even where no two usable boxes lie side by side, as with the
// one unchained box of the refill test.
constexpr std::string_view singleAndPair = "[{localIndexes: [[0, 0]]}, {localIndexes: [[0, 0], [1, 0]]}]";

struct Need {
    ColorType color;
    int count;
};

struct StrategyCase {
    // Printed with failures only. The generated test name is the case's index, because gtest
    // allows just letters, digits and underscores there and these texts hold spaces and colons.
    const char* name;
    int strategy;
    std::vector<Need> needs;
    // May be shorter than the three places of a batch: the places past its end are filled at
    // random, so their sizes are not compared.
    std::vector<int> firstPlaces;  ///< The sizes that the strategy itself puts in the first places.
};

class TrayTest : public TrayFixture {};

// WithParamInterface adds just the parameter; TestWithParam would bring a second testing::Test
// base beside the fixture's own.
class TrayStrategyTest : public TrayFixture, public testing::WithParamInterface<StrategyCase> {};

}  // namespace

// Red boxes lie three in a row, blue ones two, so the triple fits only on red and the pair on either.
TEST_P(TrayStrategyTest, TheFirstDealMatchesShapesToTheTrucksAndTheRandomFillCompletesIt) {
    const StrategyCase& test = GetParam();
    SpawnGrid({"RRR", "BB."});
    // The repeated `{0}` puts one code in both settings, so the case holds whichever of them this
    // deal reads.
    SpawnTray(fmt::format("dronePriority: {0}, initDronePriority: {0}", test.strategy), pairAndTriple);
    for (const Need& need : test.needs) {
        AddTruck(need.color, need.count);
    }
    // The random places may differ from seed to seed while the strategy's places must not. Fixed
    // seeds keep a failure repeatable.
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        Random::Seed(seed);
        // Without this, the count below would include the earlier seeds' deals and front() would
        // still be the first one.
        batches.clear();
        tray->HandleOnUpdateStage(0, grid, trucks, colorInStage, storage);
        game.Step();

        // ASSERT rather than EXPECT here and for the capacities: front() on an empty vector, or
        // the iterator range below on a short one, would be undefined.
        ASSERT_EQ(batches.size(), 1u) << test.name;
        const std::vector<int> capacities = Capacities(batches.front());
        ASSERT_EQ(capacities.size(), 3u) << test.name;
        // Compares the leading places only: {3, 2} checks two of the three, and {} compares two
        // empty ranges and so leaves every size open.
        EXPECT_THAT(std::vector<int>(capacities.begin(), capacities.begin() + static_cast<std::ptrdiff_t>(
                                                                                  test.firstPlaces.size())),
                    ElementsAreArray(test.firstPlaces))
            << test.name;
        for (size_t place = 0; place < 3; ++place) {
            EXPECT_EQ(PlaceOf(*batches.front()[place]), static_cast<int>(place)) << test.name;
        }
    }
}

// With shapes of two and three cells, code 1 gives red, which needs 2, the triple, and blue, which
// needs 1, the pair. Under code 2 blue needs 3 and gets the smaller pair first; red needs 2, for
// which the pool has nothing smaller, and falls back to the triple. That gives {2, 3} although
// red's truck was added first.
INSTANTIATE_TEST_SUITE_P(
    Strategies, TrayStrategyTest,
    testing::Values(StrategyCase{"equal: the red truck's three", 3, {{ColorType::Red, 3}}, {3}},
                    StrategyCase{"larger: a shape for each truck",
                                 1,
                                 {{ColorType::Red, 2}, {ColorType::Blue, 1}},
                                 {3, 2}},
                    StrategyCase{"smaller: blue matched, then red by larger",
                                 2,
                                 {{ColorType::Red, 2}, {ColorType::Blue, 3}},
                                 {2, 3}},
                    StrategyCase{"trucks all full: a random fill whatever the code",
                                 9,
                                 {{ColorType::Red, 0}, {ColorType::Blue, 0}},
                                 {}}),
    [](const testing::TestParamInfo<StrategyCase>& info) { return std::to_string(info.index); });

TEST_F(TrayTest, OnlyTheFirstDealFollowsTheFirstStrategy) {
    SpawnGrid({"RRR", "BB."});
    AddTruck(ColorType::Red, 3);

    // A code outside the four deals nothing: the first deal follows the level's first strategy...
    SpawnTray("dronePriority: 3, initDronePriority: 9", pairAndTriple);
    Init();
    // Only the first place is the strategy's: the red truck needs three, so it gets the triple.
    // The other two are random.
    EXPECT_EQ(Capacities(Groups()).front(), 3);
    EXPECT_EQ(tray->RoundRobinColor().size(), MembersOf<ColorType>().size());
    // Three grabs use up the batch. The next deal follows code 9 and brings nothing, and an empty
    // deal is not announced, so `batches` stays at one.
    for (int used = 0; used < 3; ++used) {
        Grab();
    }
    EXPECT_EQ(tray->CurrentDroneGroup(), 0);
    EXPECT_EQ(batches.size(), 1u);

    // ...and never the later ones.
    Destroy(tray->GetObject());
    game.Step();
    // The same two codes swapped: the truck would get its triple under code 3, but the first deal
    // reads dronePriority, which is 9 here.
    SpawnTray("dronePriority: 9, initDronePriority: 3", pairAndTriple);
    Init();
    EXPECT_TRUE(Groups().empty());
}

TEST_F(TrayTest, HandMadeShapesComeFirstOnceEachWithTheirOneColouredDrone) {
    SpawnGrid({"RRR", "BB."});
    // The second shape is four wide on a board three wide, so hand-made shapes are dealt without a
    // check that they fit. The pool holds just a single, which makes any place filled from it
    // recognisable by capacity 1.
    SpawnTray(R"(initDronePriority: 0,
                 initShapes: [{localIndexes: [[0, 0], [0, 1], [1, 1]], colorType: looks/Blue},
                              {localIndexes: [[0, 0], [1, 0], [2, 0], [3, 0]]}])",
              "[{localIndexes: [[0, 0]]}]");
    Init();

    ASSERT_EQ(batches.size(), 1u);
    // Refers into `batches`, which grows during the grabs below, so it must not be read after
    // them.
    const std::vector<Ref<DroneGroup>>& batch = batches.front();
    EXPECT_THAT(Capacities(batch), ElementsAre(3, 4, 1));
    EXPECT_EQ(ColoredDrones(*batch[0]), 1);
    EXPECT_EQ(ColoredDrones(*batch[1]), 0);
    EXPECT_EQ(PlaceOf(*batch[0]), 0);
    EXPECT_EQ(PlaceOf(*batch[2]), 2);

    for (int used = 0; used < 3; ++used) {
        Grab();
    }
    // All three now come from the pool; a hand-made shape dealt twice would show up as a 3 or a 4.
    EXPECT_THAT(Capacities(batches.back()), ElementsAre(1, 1, 1));
}

TEST_F(TrayTest, TheChanceOfColouredDronesIsHeldOnEveryRandomPlace) {
    SpawnGrid({"RB", "BR"});
    // The two ends leave nothing to luck: 0 gives no coloured drone and 10 gives one every time,
    // so no seed is needed.
    for (const int chance : {0, 10}) {
        SpawnTray(fmt::format("coloredDroneChance: {}", chance), singleAndPair);
        Init();
        for (int deal = 0; deal < 4; ++deal) {
            // A copy, not a reference: the third Grab in the loop below deals the next batch into
            // `batches`, which could move the element being walked.
            const std::vector<Ref<DroneGroup>> batch = batches.back();
            for (const Ref<DroneGroup>& group : batch) {
                EXPECT_EQ(ColoredDrones(*group), chance == 10 ? 1 : 0) << chance;
                Grab();
            }
        }
        Destroy(tray->GetObject());
        game.Step();
    }
}

TEST_F(TrayTest, AColouredDroneSitsOnlyWhereItsColourLies) {
    // Blue lies alone at the right end, so a coloured blue drone fits only as the single, or as the pair's
    // right drone.
    SpawnGrid({"RRB"});
    SpawnTray("coloredDroneChance: 10, roundRobinColor: [Blue], coloredDroneWeight: {Blue: 10}",
              singleAndPair);
    for (int deal = 0; deal < 5; ++deal) {
        // Called directly, so no shape has to be used up between the deals.
        tray->SpawnDroneGroup(grid, trucks, colorInStage, storage, false);
        for (const Ref<DroneGroup>& group : batches.back()) {
            ASSERT_EQ(ColoredDrones(*group), 1);
            // Drone 1 has the offset [1, 0]. The pair can lie at x = 0 or x = 1, and only from x =
            // 1 does it reach the blue box, with its right drone at x = 2.
            if (group->Capacity() == 2) {
                EXPECT_EQ(group->Drones()[1].Drone->DroneType(), DroneType::COLORED);
            }
        }
    }
}

TEST_F(TrayTest, WhenNoColouredDroneCanBeDealtEveryPlaceGetsAPlainShape) {
    SpawnGrid({"RB"});
    colorInStage = {ColorType::Green};  // no green box has been made
    SpawnTray("coloredDroneChance: 10", singleAndPair);
    Init();

    ASSERT_EQ(batches.size(), 1u);
    EXPECT_THAT(Capacities(batches.front()), testing::SizeIs(3));
    for (const Ref<DroneGroup>& group : batches.front()) {
        EXPECT_EQ(ColoredDrones(*group), 0);
    }
    // Each checks every logged error without fixing how many there are.
    EXPECT_THAT(LogWatch::TakeErrors(), Each(testing::StrEq("Error in GetDroneColor")));
}

TEST_F(TrayTest, TheColourOfAColouredDroneTakesItsTurn) {
    SpawnGrid({"R"});
    SpawnTray("roundRobinColor: [Blue, Red], coloredDroneWeight: {Blue: 0, Red: 0}", singleAndPair);
    // Blue's draw always fails, so the last colour is taken and stays where it is.
    EXPECT_EQ(tray->GetDroneColor(colorInStage, storage)->ColorType(), ColorType::Red);
    EXPECT_THAT(tray->RoundRobinColor(), ElementsAre(ColorType::Blue, ColorType::Red));

    // Without a made red box, the walk takes nothing and the first eligible colour goes to the back.
    storage.Set(ColorType::Red, 0);
    EXPECT_EQ(tray->GetDroneColor(colorInStage, storage)->ColorType(), ColorType::Blue);
    EXPECT_THAT(tray->RoundRobinColor(), ElementsAre(ColorType::Red, ColorType::Blue));

    // With neither colour made there is nothing to fall back on: the result is an empty Ref and
    // the error is logged.
    storage.Set(ColorType::Blue, 0);
    EXPECT_FALSE(tray->GetDroneColor(colorInStage, storage));
    EXPECT_TRUE(LogWatch::TakeError("Error in GetDroneColor"));
}

TEST_F(TrayTest, AShortBatchStillBringsTheNextOneOnceItIsUsed) {
    SpawnGrid({"RR"});
    // The one hand-made shape fills the first place, and code 9 adds nothing to it, which leaves
    // the batch two short.
    SpawnTray("dronePriority: 9, initDronePriority: 0, initShapes: [{localIndexes: [[0, 0]]}]",
              singleAndPair);
    AddTruck(ColorType::Red, 3);
    Init();
    // The short batch is held but not announced, so only the tray's count shows it.
    EXPECT_TRUE(batches.empty());
    EXPECT_EQ(tray->CurrentDroneGroup(), 1);

    Grab();
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches.front().size(), 3u);
}

TEST_F(TrayTest, AnEmptyDealIsDealtAgainOnceTheBoardHasRefilled) {
    SpawnGrid({"RB", "BR"});
    for (int x = 0; x < 2; ++x) {
        for (int y = 0; y < 2; ++y) {
            // A chained box takes no shape, so with all four chained nothing in the pool fits.
            BoxAt(x, y)->InitChainLayer(1);
        }
    }
    SpawnTray("", singleAndPair);
    Init();
    EXPECT_TRUE(Groups().empty());
    EXPECT_TRUE(batches.empty());

    tray->HandleOnRefill(grid, trucks, colorInStage, storage);
    EXPECT_TRUE(Groups().empty());

    // One free box takes the single but not the pair, which would also need (1, 0); hence three
    // singles.
    BoxAt(0, 0)->ClearChainLayer();
    tray->HandleOnRefill(grid, trucks, colorInStage, storage);
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_THAT(Capacities(batches.front()), ElementsAre(1, 1, 1));

    // A tray that holds shapes is left as it is.
    tray->HandleOnRefill(grid, trucks, colorInStage, storage);
    EXPECT_EQ(batches.size(), 1u);
}

TEST_F(TrayTest, ARefreshTakesBackTheWaitingShapesButLeavesADroppedOne) {
    SpawnGrid({"RR", "RR"});
    // The second list is the pool of stage 1, used at the end of the test.
    SpawnTray("", "[{localIndexes: [[0, 0], [1, 0]]}]", "[{localIndexes: [[0, 0], [1, 0], [2, 0]]}]");
    std::vector<PowerUpType> used;
    GameEventHandler::AddActionEvent(
        PowerUpEventCode::OnUsePowerUp,
        GameEventHandler::ParamListener::Unowned(
            [&used](const Payload& payload) { used.push_back(payload.TryGet<PowerUpType>(0).value()); }));
    Init();
    game.Wait(1);
    // These Refs are kept to watch the objects' lives: a Ref tests false once its object is
    // destroyed.
    const Ref<DroneGroup> dropped = Groups().front();
    const std::vector<Ref<DroneGroup>> waiting{Groups()[1], Groups()[2]};
    const Ref<Drone> leaving = waiting[0]->Drones().front().Drone;
    dropped->HandleOnSlotSelected(Cell(0, 0), grid);
    Grab();

    tray->PowerUp_Refresh(grid, trucks, colorInStage, storage);
    EXPECT_THAT(used, ElementsAre(PowerUpType::REFRESH));
    // Checked before the step: the drones must have left their group by the time it is destroyed.
    EXPECT_NE(leaving->GetTransform()->Parent(), waiting[0]->GetTransform());
    game.Step();
    EXPECT_TRUE(dropped);
    EXPECT_TRUE(dropped->Drones().front().Drone->HoldingBox());
    EXPECT_FALSE(waiting[0]);
    EXPECT_FALSE(waiting[1]);
    EXPECT_EQ(batches.back().size(), 3u);
    // Three new shapes; the dropped group, though still alive, no longer counts.
    EXPECT_EQ(tray->CurrentDroneGroup(), 3);

    // A new stage deals from its own pool, whose triple fits nowhere on a board two wide; the dropped group
    // still stays.
    const size_t announced = batches.size();
    tray->HandleOnUpdateStage(1, grid, trucks, colorInStage, storage);
    game.Step();
    EXPECT_TRUE(dropped);
    EXPECT_EQ(tray->CurrentTrayStage(), 1);
    EXPECT_EQ(batches.size(), announced);
    EXPECT_EQ(Groups().size(), 1u);
}
