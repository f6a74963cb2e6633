/*
 * Checks which colour the box controller serves next, both for the first fill and for refills. The
 * choice rests on state that the tests set or read: the stage's colour list, the count per colour
 * in Storage, the colours the trucks want and the list of fragile colours still owed. Serving a
 * box changes that state, so the order of the calls within a test matters.
 */
#include "puzzle/board/BoxController.h"

#include <gmock/gmock.h>

#include "puzzle/board/BoardFixture.h"
#include "puzzle/board/FragileBox.h"
#include "support/LogWatch.h"

using namespace Engine;
using namespace Carrowind;
using testing::UnorderedElementsAre;

namespace {

class BoxControllerTest : public BoardFixture {
protected:
    // Writes the boxes served as one string, with "!" after a fragile one and "none" where no box
    // came. A refill gets new trucks of the wanted colours for each box, so a count above one
    // repeats the same wish.
    std::string Take(int count, bool isRefill = false, const std::vector<ColorType>& wanted = {}) {
        std::string colors;
        for (int i = 0; i < count; ++i) {
            const Ref<Box> box =
                isRefill ? controller->GetRandomBox(Trucks(wanted)) : controller->GetInitBox();
            colors += (i == 0 ? "" : " ");
            colors += box ? EnumValue(box->ColorType()).Name() + (box.As<FragileBox>() ? "!" : "") : "none";
        }
        return colors;
    }
};

}  // namespace

TEST_F(BoxControllerTest, WithoutOddsTheFirstFillTakesTheLastColourUntilItsCapThenTheFirstUnderIt) {
    SpawnBoard(
        "initWeight: {Red: 0, Blue: 0, Green: 0}, maxBoxPerColor: 2, "
        "boxStages: [{colorInStage: [Red, Blue, Green]}]",
        {});

    // The cap of 2 drives the sequence: Green, last in the list, fills up first, then Red and Blue
    // from the front. With all three at 2, a seventh request gives no box and logs an error.
    EXPECT_EQ(Take(6), "Green Green Red Red Blue Blue");
    EXPECT_EQ(controller->Storage()[ColorType::Red], 2);

    EXPECT_EQ(Take(1), "none");
    EXPECT_TRUE(LogWatch::TakeError("Error in GetInitBox"));
}

TEST_F(BoxControllerTest, EveryPendingFragileColourComesFirstInTheFirstFillUncounted) {
    SpawnBoard(
        "initWeight: {Red: 10}, maxBoxPerColor: 9, fragileInitColor: [Pink, Cyan], "
        "boxStages: [{colorInStage: [Red]}]",
        {});

    const Ref<Box> first = controller->GetInitBox();
    const Ref<Box> second = controller->GetInitBox();
    // The order of the two is left open; what counts is that both come before Red. They also leave
    // no entry in Storage.
    EXPECT_THAT((std::vector{first->ColorType(), second->ColorType()}),
                UnorderedElementsAre(ColorType::Pink, ColorType::Cyan));
    EXPECT_TRUE(first.As<FragileBox>() && second.As<FragileBox>());
    EXPECT_EQ(Take(1), "Red");
    EXPECT_FALSE(controller->Storage().ContainsKey(ColorType::Pink));
}

TEST_F(BoxControllerTest, ARefillServesAScarceColourFirstWhateverTheTrucksWant) {
    SpawnBoard("initWeight: {Red: 10, Blue: 10}, boxStages: [{colorInStage: [Red, Blue]}]", {});
    controller->Storage().Set(ColorType::Red, 1);
    controller->Storage().Set(ColorType::Blue, 5);

    // Red has 1 box against 5 for Blue, so it wins although the truck wants Blue. Serving it
    // raises its count to 2 and moves it to the back of the colour list.
    EXPECT_EQ(Take(1, true, {ColorType::Blue}), "Red");
    EXPECT_EQ(controller->ColorInStage(), (std::vector{ColorType::Blue, ColorType::Red}));
    EXPECT_EQ(controller->Storage()[ColorType::Red], 2);
}

TEST_F(BoxControllerTest, AmongScarceColoursTheLastWantedInTurnWins) {
    SpawnBoard("initWeight: {Red: 10, Blue: 10, Green: 10}, boxStages: [{colorInStage: [Red, Blue, Green]}]",
               {});

    // Storage starts empty, so all three colours are scarce. Of the wanted Red and Blue the later
    // one wins; with no wish, the front of the list is served.
    EXPECT_EQ(Take(1, true, {ColorType::Red, ColorType::Blue}), "Blue");
    EXPECT_EQ(Take(1, true), "Red");
}

TEST_F(BoxControllerTest, WithEqualCountsAndNoWantedColourARefillTakesTheLastColour) {
    SpawnBoard("initWeight: {Red: 10, Blue: 10, Green: 10}, boxStages: [{colorInStage: [Red, Blue, Green]}]",
               {});
    for (const ColorType color : {ColorType::Red, ColorType::Blue, ColorType::Green}) {
        controller->Storage().Set(color, 4);
    }

    EXPECT_EQ(Take(1, true), "Green");
    // Green was already at the back, so moving it there leaves the order as it was.
    EXPECT_EQ(controller->ColorInStage(), (std::vector{ColorType::Red, ColorType::Blue, ColorType::Green}));
}

TEST_F(BoxControllerTest, AFragileColourThatBecomesDueAfterEnoughRefillsIsServedAndLeavesTheSharedList) {
    SpawnBoard("initWeight: {Red: 10}, boxStages: [{colorInStage: [Red]}, {colorInStage: [Red]}]", {});
    // These refills come before the stage changes and still count towards the fragile colour
    // falling due, as the very next one serves it.
    EXPECT_EQ(Take(3, true), "Red Red Red");

    // The list is shared with the controller, so the test can see the served colour leave it.
    const auto owed = std::make_shared<std::vector<ColorType>>(std::vector{ColorType::Purple});
    controller->HandleOnUpdateStage(1, owed);
    EXPECT_EQ(Take(1, true), "Purple!");
    EXPECT_TRUE(owed->empty());
    EXPECT_EQ(controller->Storage()[ColorType::Red], 3);
}

TEST_F(BoxControllerTest, ReturnedFragileColoursGoOnTheListThatTheStageDrawsFrom) {
    SpawnBoard(
        "initWeight: {Red: 10}, maxBoxPerColor: 9, boxStages: [{colorInStage: [Red]}, {colorInStage: [Red]}]",
        {});
    // Before any stage update the colour goes on the controller's own list. After the update
    // below, returned colours land in the list that was handed over, and duplicates stay: two
    // Blues give two fragile boxes.
    controller->ReturnFragileColors({ColorType::Green});
    EXPECT_EQ(Take(2), "Green! Red");

    const auto owed = std::make_shared<std::vector<ColorType>>();
    controller->HandleOnUpdateStage(1, owed);
    controller->ReturnFragileColors({ColorType::Blue, ColorType::Blue});
    EXPECT_EQ(*owed, (std::vector{ColorType::Blue, ColorType::Blue}));
    EXPECT_EQ(Take(2), "Blue! Blue!");
    EXPECT_TRUE(owed->empty());
}
