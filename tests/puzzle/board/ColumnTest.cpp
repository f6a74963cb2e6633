/*
 * Checks how a column of slots is filled for the first time, how it is refilled, and how long its
 * boxes take to move. A test spawns a board whose settings limit the colours, may stand boxes on
 * it by hand, and then runs Init for a first fill or Fill for a refill. The slots own their new
 * boxes as soon as that call returns, so the resulting row can be read at once, front slot first.
 * The boxes themselves still have to travel, which takes game time and keeps them from being
 * clicked.
 */
#include "puzzle/board/Column.h"

#include <sstream>

#include "engine/scene/Transform.h"
#include "puzzle/board/BoardFixture.h"
#include "puzzle/board/FragileBox.h"

using namespace Engine;
using namespace Carrowind;

namespace {

/// New boxes are always red; the tests place boxes of other colours by hand.
constexpr std::string_view redOnly =
    "initWeight: {Red: 10}, maxBoxPerColor: 99, boxStages: [{colorInStage: [Red]}]";

class ColumnTest : public BoardFixture {
protected:
    /// Stands boxes on the slots: "-" for none, "Blue" for a box, "Yellow*" for a chained one.
    void Stand(std::string_view row) {
        std::istringstream words{std::string(row)};
        std::string word;
        // The index advances for "-" too, so a word's place in the row is its slot: "- - Blue"
        // puts one box on slot 2.
        for (int i = 0; words >> word; ++i) {
            if (word == "-") {
                continue;
            }
            // "Yellow*" loses its last character to give the colour name "Yellow", and the star
            // becomes one chain layer.
            const bool isChained = word.back() == '*';
            const std::string name = isChained ? word.substr(0, word.size() - 1) : word;
            const Ref<Box> box = BoxPooling::Instance()->Get(BoxType::NORMAL);
            box->SetColor((*looks)[*ParseEnum<ColorType>(name)]);
            box->InitChainLayer(isChained ? 1 : 0);
            box->ChainedAnimateAppear(SlotAt(i));
        }
    }
};

}  // namespace

TEST_F(ColumnTest, FirstFillTakesTheSlotsPresetThenTheSpawnPointsThenTheGenerators) {
    SpawnBoard(
        redOnly,
        {Slot(0, "initBoxDataStages: [{initBoxDatas: [{boxType: FRAGILE, colorType: Blue}]}]"), Slot(1),
         Slot(2), SpawnPoint(3, "initBoxDataStages: [{initBoxDatas: [{colorType: Green}]}]")});
    // Slot 0 takes its own preset, a fragile blue box. Slot 1 has none and gets the green one
    // preset on the spawn point, and slot 2 falls to the generator, which can only make red.
    MakeColumn(3).Init();

    EXPECT_EQ(Colors(3), "Blue Green Red");
    EXPECT_TRUE(SlotAt(0)->BoxOnSlot().As<FragileBox>());
    EXPECT_FALSE(SlotAt(1)->BoxOnSlot().As<FragileBox>());
    // A preset is used up by the fill, so the slot has none left for a later one.
    EXPECT_FALSE(SlotAt(0)->NextInitData());
    // Preset boxes count in the storage just like the generated one.
    for (const ColorType color : {ColorType::Blue, ColorType::Green, ColorType::Red}) {
        EXPECT_EQ(controller->Storage()[color], 1) << EnumValue(color).Name();
    }
}

TEST_F(ColumnTest, AChainedPresetStandsAtOnceUncountedAndKeepsTheSlotsInFrontEmpty) {
    SpawnBoard(redOnly,
               {Slot(0), Slot(1, "initBoxDataStages: [{initBoxDatas: [{colorType: Yellow, chainLayer: 2}]}]"),
                Slot(2), SpawnPoint(3)});
    MakeColumn(3).Init();

    // Boxes enter from the spawn point behind slot 2 and cannot pass the chained box on slot 1, so
    // slot 0 stays empty although the column was filled.
    EXPECT_EQ(Colors(3), "- Yellow* Red");
    const Ref<Box> chained = SlotAt(1)->BoxOnSlot();
    EXPECT_EQ(chained->ChainLayer(), 2);
    EXPECT_TRUE(chained->GetObject()->IsActive());
    EXPECT_TRUE(chained->EnableClick());
    EXPECT_EQ(chained->GetTransform()->LocalScale(), Vector3(1));
    EXPECT_FALSE(controller->Storage().ContainsKey(ColorType::Yellow));
}

TEST_F(ColumnTest, NewBoxesRiseFromTheSpawnPointAQuarterSecondApartAndCannotBeTakenUntilIn) {
    SpawnBoard(redOnly, {Slot(0), Slot(1), Slot(2), SpawnPoint(3)});
    MakeColumn(3).Init();

    std::vector<Ref<Box>> boxes;
    for (int i = 0; i < 3; ++i) {
        boxes.push_back(SlotAt(i)->BoxOnSlot());
        EXPECT_FALSE(boxes[i]->EnableClick());
        // The boxes wait at the spawn point's z of 3, half a unit below the height of the slots.
        EXPECT_EQ(boxes[i]->GetTransform()->Position(), Vector3(0, -0.5f, 3));
    }
    game.Step();
    EXPECT_TRUE(boxes[0]->GetObject()->IsActive());
    EXPECT_FALSE(boxes[1]->GetObject()->IsActive());
    // A little over 0.25 s has passed, enough for the second box. The third is due at about 0.5 s.
    game.Wait(0.26f);
    EXPECT_TRUE(boxes[1]->GetObject()->IsActive());
    EXPECT_FALSE(boxes[2]->GetObject()->IsActive());

    game.Wait(2);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(boxes[i]->EnableClick()) << i;
        EXPECT_EQ(boxes[i]->GetTransform()->LocalPosition(), Vector3()) << i;
        EXPECT_EQ(boxes[i]->GetTransform()->LocalScale(), Vector3(1)) << i;
    }
    EXPECT_EQ(game.sound->played.size(), 3);
}

TEST_F(ColumnTest, ARefillClosesUpToTheFrontButNeverPastAChainedBox) {
    // `entering` lists the slots whose boxes are new and still hidden. In the second case Blue
    // slides from 1 to 0 and Green from 3 to 1, which leaves 2 and 3 for new boxes. In the first,
    // Blue stays behind the chained box and only slot 3 is filled.
    const struct {
        std::string_view before, after, entering;
    } cases[] = {
        {"- Yellow* Blue -", "- Yellow* Blue Red", "3"},
        {"- Blue - Green", "Blue Green Red Red", "2 3"},
        {"Blue Green Pink Cyan", "Blue Green Pink Cyan", ""},
    };
    for (const auto& [before, after, entering] : cases) {
        SpawnBoard(redOnly, {Slot(0), Slot(1), Slot(2), Slot(3), SpawnPoint(4)});
        Stand(before);
        MakeColumn(4).Fill({});
        EXPECT_EQ(Colors(4), after) << before;

        std::string hidden;
        // A box that slid is active all along, while a new one is inactive until its turn to
        // enter, so the inactive ones tell which boxes were made by this refill.
        for (int i = 0; i < 4; ++i) {
            const Ref<Box> box = SlotAt(i)->BoxOnSlot();
            hidden +=
                box && !box->GetObject()->IsActive() ? (hidden.empty() ? "" : " ") + std::to_string(i) : "";
        }
        EXPECT_EQ(hidden, entering) << before;
        // The next pass spawns a board of its own, so this one has to be gone before that.
        DestroyNow(board);
    }
}

TEST_F(ColumnTest, ARefillHandsTheCurrentTrucksToTheGenerator) {
    // Both colours are scarce: without trucks the first in turn comes, else the one a truck wants.
    const std::string_view redBlue =
        "initWeight: {Red: 10, Blue: 10}, boxStages: [{colorInStage: [Red, Blue]}]";
    for (const auto& [wanted, color] :
         {std::pair{std::vector<ColorType>{}, "Red"}, std::pair{std::vector{ColorType::Blue}, "Blue"}}) {
        SpawnBoard(redBlue, {Slot(0), SpawnPoint(1)});
        MakeColumn(1).Fill(Trucks(wanted));
        EXPECT_EQ(Colors(1), color);
        DestroyNow(board);
    }
}

TEST_F(ColumnTest, ASlidingBoxStartsWhereItStoodAndCannotBeTakenUntilItArrives) {
    SpawnBoard(redOnly, {Slot(0), Slot(1), Slot(2), SpawnPoint(3)});
    Stand("- - Blue");
    const Ref<Box> box = SlotAt(2)->BoxOnSlot();
    // The refill hands the box to slot 0 at once and leaves its transform at z 2. The slide of two
    // units takes 0.25 s, so it is under way after 0.1 s and over after 0.3 s.
    MakeColumn(3).Fill({});

    EXPECT_EQ(SlotAt(0)->BoxOnSlot(), box);
    EXPECT_EQ(box->GetTransform()->Position(), Vector3(0, 0, 2));
    EXPECT_FALSE(box->EnableClick());
    game.Wait(0.1f);
    EXPECT_LT(box->GetTransform()->Position().z, 2);
    game.Wait(0.2f);
    EXPECT_EQ(box->GetTransform()->Position(), Vector3(0, 0, 0));
    EXPECT_TRUE(box->EnableClick());
}

TEST(Column, ABoxTakesAnEighthOfASecondAUnitAndASecondAtMost) {
    const struct {
        float distance, seconds;
    } cases[] = {{0, 0}, {2, 0.25f}, {4, 0.5f}, {8, 1}, {12, 1}};
    for (const auto& [distance, seconds] : cases) {
        EXPECT_FLOAT_EQ(Column::MoveDuration({0, 0, 0}, {0, 0, distance}), seconds) << distance;
    }
}
