/*
 * Drives the pick-up power-up by taps on the level screen's button and on the board's cells, and
 * checks what it lifts, what it spends and what it puts back. The constructor stores progress and
 * uses, then spawns camera, screen and level, and waits so that the tests begin on a settled
 * board. Each test arms the handler with TapButton, then taps a cell, taps the button again or
 * ends the level, and compares layers, camera stack, button and remaining uses. ExpectClosed is
 * the shared check that an armed pick-up has ended.
 */
#include "puzzle/level/PickUpHandler.h"

#include <array>
#include <string>
#include <string_view>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/events/GameEventHandler.h"
#include "core/persistence/PPrefVariables.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "puzzle/PuzzleEventCodes.h"
#include "puzzle/PuzzleGame.h"
#include "puzzle/board/BoardSlot.h"
#include "puzzle/board/Box.h"
#include "puzzle/drones/Drone.h"
#include "puzzle/goals/Dock.h"
#include "puzzle/goals/Goal.h"
#include "puzzle/level/Board.h"
#include "puzzle/level/CW_LevelController.h"
#include "puzzle/ui/HasCancelPowerUpButtonUI.h"
#include "puzzle/ui/PowerUpSO.h"
#include "shell/economy/CurrencySO.h"

using namespace Engine;
using namespace Carrowind;
using Quenloft::Events::GameEventHandler;

namespace {

/// The real screen over a level at level 9, where every power-up is open, and a small level on the real level
/// template: a red, a chained green and a blue box at the front, the rest left to the generator.
class PickUpHandlerTest : public testing::Test {
protected:
    PickUpHandlerTest() {
        // Both values are stored before anything is spawned, so the screen and the level start out
        // with them. With a single use in stock, a spent use reads 0 and a kept one 1.
        Content::Load<PPrefIntVariable>("progress/achieved-level")->SetValue(7);
        PickUpCount()->SetValue(1);
        // Rows are written far row first, so "R G2 B" is row 0: red at x = 0, the chained green at
        // x = 1 and blue at x = 2.
        game.Write("templates/levels/small.yaml", R"(
            from: levels/level
            overrides:
              Board:
                components:
                  - Board: {layout: {stages: [[". . .", "R G2 B"]]}}
                  - BoxController: {boxStages: [{colorInStage: [Red, Green, Blue]}]}
              Lanes:
                components:
                  - GoalController: {goalStages: [{upperGoalInfos: [{colorType: Red}], lowerGoalInfos: [{colorType: Blue}]}]}
              Tray: {components: [Tray: {initShapes: [{localIndexes: [[0, 0]]}]}]}
        )");
        game.Spawn("{from: main/camera}");
        screen = game.Spawn("{from: hud/level-screen}");
        level = game.Spawn("{from: levels/small}");
        game.Wait(3);
        board = level->GetComponentInChildren<Board>();
        // The instance goes away with the level, so it can be fetched only once the level has been
        // spawned.
        handler = PickUpHandler::Instance();
        button = screen->Find("PowerUps/PickUpButton")->GetComponent<HasCancelPowerUpButtonUI>();
    }

    // Goes through the power-up's own asset, so the count set in the constructor is the one that
    // the tests see drop.
    static Ref<PPrefIntVariable> PickUpCount() {
        return Content::Load<PowerUpSO>("powerups/pick-up")->UsableTime();
    }

    Ref<BoardSlot> Slot(int x, int y) const { return board->Grid()[x][y]; }

    // Projects the point through the main camera and drops the depth, so the tap lands where a
    // player would see that point.
    void TapAt(Vector3 world) { game.Tap(Vector2(Camera::Main()->WorldToScreenPoint(world))); }
    void TapSlot(int x, int y) { TapAt(Slot(x, y)->GetTransform()->Position()); }
    // Corners 0 and 2 lie opposite each other, so half their sum is the button's centre: (10, 20)
    // and (30, 60) give (20, 40). The result is used as screen pixels without a camera in between.
    void TapButton() {
        const std::array<Vector3, 4> corners = button->GetObject()->GetRectTransform()->WorldCorners();
        game.Tap(Vector2(corners[0] + corners[2]) / 2.0f);
    }

    // A destroyed level counts as showing no cover. The reference is tested first, so nothing is
    // looked up in a level that is gone.
    bool CoverShows() const { return level && level->Find("PickUp/Cover")->IsActiveInHierarchy(); }
    bool CameraStacked() const { return !Camera::Main()->Stack().empty(); }
    static int LayerOf(Ref<Component> component) { return component->GetObject()->Layer(); }

    /// Everything the pick-up put up is gone, and the button is idle.
    void ExpectClosed() const {
        // After a restart the handler is gone together with its level, and that too counts as
        // closed.
        EXPECT_FALSE(handler && handler->IsUsingPickUp());
        EXPECT_FALSE(CoverShows());
        EXPECT_FALSE(CameraStacked());
        EXPECT_FALSE(button->CanCancel());
        EXPECT_TRUE(screen->Find("PowerUps/PickUpButton/Face")->IsActiveInHierarchy());
        EXPECT_FALSE(screen->Find("PowerUps/PickUpButton/Cancel")->IsActiveInHierarchy());
    }

    // Declared first, so it is built before the references below and destroyed after them.
    PuzzleGame game;
    Ref<SceneObject> screen;
    Ref<SceneObject> level;
    Ref<Board> board;
    Ref<PickUpHandler> handler;
    Ref<HasCancelPowerUpButtonUI> button;
};

}  // namespace

TEST_F(PickUpHandlerTest, LiftsTheUnchainedBoxesAndTrucksAboveTheShadeAndHoldsTheDrag) {
    TapButton();
    ASSERT_TRUE(handler->IsUsingPickUp());

    const int ftue = Layers::Find("FTUE");
    const Ref<Box> chained = Slot(1, 0)->BoxOnSlot();
    ASSERT_TRUE(chained && chained->IsChained());
    // Two rows of three make six boxes, and the chained one is left out.
    EXPECT_EQ(handler->HighlightBox().size(), 5);
    for (const Ref<Box> box : handler->HighlightBox()) {
        EXPECT_FALSE(box->IsChained());
        EXPECT_EQ(LayerOf(box), ftue);
    }
    EXPECT_EQ(LayerOf(chained), Layers::defaultLayer);
    for (const Ref<Goal> truck : board->GetGoalController()->CurrentGoal()) {
        EXPECT_EQ(LayerOf(truck), ftue);
    }
    EXPECT_TRUE(CoverShows());
    // The next check reads the front of the stack, which must not be done on an empty one, so the
    // test stops here if nothing was stacked.
    ASSERT_TRUE(CameraStacked());
    EXPECT_EQ(Camera::Main()->Stack().front()->GetObject()->Name(), "PickUpCamera");
    EXPECT_TRUE(level->GetComponent<CW_LevelController>()->InFTUE());

    // A chained box, and a tap beside the board, change nothing.
    TapSlot(1, 0);
    // Four units to the left of the leftmost column is well off the board.
    TapAt(Slot(0, 0)->GetTransform()->Position() + Vector3(-4, 0, 0));
    EXPECT_TRUE(handler->IsUsingPickUp());
    EXPECT_EQ(Slot(1, 0)->BoxOnSlot(), chained);
    EXPECT_EQ(PickUpCount()->GetValue(), 1);
}

TEST_F(PickUpHandlerTest, ATappedBoxIsCarriedToTheDockAndItsColumnRefillsASecondLater) {
    TapButton();
    const Ref<Box> red = Slot(0, 0)->BoxOnSlot();
    // Copied before the tap, because the boxes' layers are checked after the pick-up has closed.
    const std::vector<Ref<Box>> lifted = handler->HighlightBox();
    TapSlot(0, 0);

    // These hold straight after the tap, before any time passes: the slot is emptied and the use
    // spent at once, while the carrying takes time.
    EXPECT_FALSE(Slot(0, 0)->BoxOnSlot());
    EXPECT_EQ(PickUpCount()->GetValue(), 0);
    ExpectClosed();
    EXPECT_FALSE(level->GetComponent<CW_LevelController>()->InFTUE());
    for (const Ref<Box> box : lifted) {
        EXPECT_EQ(LayerOf(box), Layers::defaultLayer);
    }
    // The chained green next to it keeps its chains.
    EXPECT_TRUE(Slot(1, 0)->BoxOnSlot()->IsChained());

    game.Wait(0.2f);
    const Ref<Drone> drone = red->GetComponentInParent<Drone>();
    ASSERT_TRUE(drone);
    EXPECT_EQ(drone->DroneType(), DroneType::NORMAL);
    EXPECT_EQ(drone->HoldingBox(), red);
    // The drone may still be on its way or already docked under red. Adding the two counts gives 1
    // in either case, so the check does not hang on the flight's length.
    EXPECT_EQ(
        board->GetDock()->MovingDrones().size() + board->GetDock()->DronesOnDock()[ColorType::Red].size(), 1);

    // Brackets the refill: at 0.2 + 0.7 = 0.9 seconds the slot is still empty, and at 1.9 seconds
    // it holds a box again.
    game.Wait(0.7f);
    EXPECT_FALSE(Slot(0, 0)->BoxOnSlot());
    game.Wait(1);
    EXPECT_TRUE(Slot(0, 0)->BoxOnSlot());
}

TEST_F(PickUpHandlerTest, ACancelFromTheButtonPutsAllBackAndKeepsTheUse) {
    TapButton();
    // While the pick-up is armed the same button cancels it, so the second tap needs this state to
    // mean a cancel.
    ASSERT_TRUE(button->CanCancel());
    TapButton();

    ExpectClosed();
    EXPECT_EQ(PickUpCount()->GetValue(), 1);
    for (const Ref<Goal> truck : board->GetGoalController()->CurrentGoal()) {
        EXPECT_EQ(LayerOf(truck), Layers::defaultLayer);
    }
    // A tap on a box afterwards is an ordinary tap.
    TapSlot(0, 0);
    EXPECT_TRUE(Slot(0, 0)->BoxOnSlot());
}

TEST_F(PickUpHandlerTest, AStageChangeALossAWinOrTheLevelGoingAwayEndsAnArmedPickUp) {
    // The order matters: the first three endings leave the level standing for the next case, while
    // the restart destroys it and so comes last.
    const struct {
        std::string_view ending;
        void (*end)(Ref<SceneObject> level);
    } cases[] = {
        {"stage change",
         [](Ref<SceneObject>) { GameEventHandler::Invoke(CW_LevelControllerEventCode::OnUpdateStage, {1}); }},
        {"loss",
         [](Ref<SceneObject>) {
             GameEventHandler::Invoke(CW_LevelControllerEventCode::OnEndLevel, {false});
         }},
        {"win",
         [](Ref<SceneObject>) { GameEventHandler::Invoke(CW_LevelControllerEventCode::OnEndLevel, {true}); }},
        {"restart", [](Ref<SceneObject> level) { Destroy(level); }},
    };
    for (const auto& [ending, end] : cases) {
        SCOPED_TRACE(ending);
        // Arms the pick-up only if the case before has closed it, since a tap on an armed button
        // would cancel. The use must also have been kept, as there is just one for all four cases.
        TapButton();
        ASSERT_TRUE(handler->IsUsingPickUp());
        end(level);
        game.Step();
        ExpectClosed();
        EXPECT_EQ(PickUpCount()->GetValue(), 1);
    }
    EXPECT_FALSE(PickUpHandler::Instance());
}
