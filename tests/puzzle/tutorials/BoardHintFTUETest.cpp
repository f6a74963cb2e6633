/*
 * Takes the chained-box, coloured-drone and fragile-box lessons through one shared hint cycle and
 * then through the event that passes each. SpawnWith builds a level around one lesson, a game step
 * starts it, and ExpectHintCycle plays the early tap, the lit pieces and the closing tap. Ending
 * the hint frees the board but does not pass the lesson; the tests send the passing event by hand.
 * The cycle counts its waits from the start of the level, so no other wait may come before it.
 */
#include "puzzle/tutorials/BoardHintFTUE.h"

#include <gtest/gtest.h>

#include "core/events/GameEventHandler.h"
#include "engine/scene/Transform.h"
#include "puzzle/PuzzleEventCodes.h"
#include "puzzle/board/BoardSlot.h"
#include "puzzle/board/Box.h"
#include "puzzle/drones/ColoredDrone.h"
#include "puzzle/drones/DroneGroup.h"
#include "puzzle/goals/Goal.h"
#include "puzzle/goals/GoalController.h"
#include "puzzle/level/Board.h"
#include "puzzle/level/CW_LevelController.h"
#include "puzzle/tutorials/ColoredDroneFTUE.h"
#include "puzzle/tutorials/TutorialFixture.h"

using namespace Engine;
using namespace Carrowind;
using Quenloft::Events::GameEventHandler;

namespace {

/// The lessons that light new board pieces: each shows its hint a second into the level and gives the board
/// back at the next tap.
class BoardHintFTUETest : public TutorialFixture {
protected:
    // Takes the level by value, so callers can pass a braced description and the lesson is added
    // to the copy.
    void SpawnWith(Level drawn, std::string_view lesson) {
        drawn.lessons = {std::string(lesson)};
        Spawn(drawn);
    }

    // Looks up the box lying there at the moment of the call, so the slot must hold one.
    Ref<SceneObject> BoxAt(int x, int y) const { return Slot(x, y)->BoxOnSlot()->GetObject(); }
    void TapBoard() { TapAt(Slot(0, 0)->GetTransform()->Position()); }

    /// The hint's life: nothing at a tap in the first second, the pieces lit a second in, all put out at the
    /// next tap; `lit` must be lit and `unlit` not while it shows.
    void ExpectHintCycle(const std::vector<Ref<SceneObject>>& lit,
                         const std::vector<Ref<SceneObject>>& unlit) {
        // Asks for the base class, so the same cycle serves each of the lessons.
        const Ref<BoardHintFTUE> lesson = Lesson<BoardHintFTUE>();
        // The waits add up to 0.5 + 0.6 = 1.1 seconds: the first tap falls before the one-second
        // mark, the checks of the lights just after it.
        game.Wait(0.5f);
        TapBoard();
        EXPECT_FALSE(lesson->IsHintShowing());
        // The early tap must neither skip the hint nor free the board.
        EXPECT_FALSE(lesson->HasEnded());
        EXPECT_FALSE(Shows("Lesson/Coverage"));
        EXPECT_TRUE(level->InFTUE());

        game.Wait(0.6f);
        ASSERT_TRUE(lesson->IsHintShowing());
        EXPECT_TRUE(Shows("Lesson/Coverage"));
        for (const Ref<SceneObject>& object : lit) {
            EXPECT_TRUE(IsLit(object)) << object->Name();
        }
        for (const Ref<SceneObject>& object : unlit) {
            EXPECT_FALSE(IsLit(object)) << object->Name();
        }

        TapBoard();
        EXPECT_TRUE(lesson->HasEnded());
        EXPECT_FALSE(level->InFTUE());
        EXPECT_FALSE(Shows("Lesson/Coverage"));
        for (const Ref<SceneObject>& object : lit) {
            EXPECT_FALSE(IsLit(object)) << object->Name();
        }
    }

    /// Purple boxes, one of them chained, and a second shape of the first deal that carries a purple drone.
    void SpawnColouredDroneLesson() {
        // The index counts from zero, so 1 is the second shape listed, the one with the purple
        // drone. It arrives as dealt[1].
        SpawnWith(
            {.rows = R"("P R", "P2 R")",
             .colours = "Red, Purple",
             .goals = "upperGoalInfos: [{colorType: Purple}], lowerGoalInfos: [{colorType: Red}]",
             .shapes = "{localIndexes: [[0, 0]]}, {localIndexes: [[0, 0]], colorType: looks/purple}"},
            "{name: Lesson, from: tutorials/colored-drone, components: [ColoredDroneFTUE: {board: ../Board, "
            "levelController: .., highlightDroneIndex: 1}]}");
    }

    // Sends only the event; no drone moves and no box leaves its slot.
    static void Grab(Ref<Drone> drone) { GameEventHandler::Invoke(DroneEventCode::OnCompleteGrab, {drone}); }
};

}  // namespace

TEST_F(BoardHintFTUETest, TheChainsLessonLightsBoxesOfEveryChainAndPassesAtTheFirstUnlock) {
    // The last row drawn is y = 0, so the chained R2 and B1 lie at (0, 0) and (1, 0), and the free
    // boxes behind them at y = 1.
    SpawnWith({.rows = R"("R B", "R2 B1")"},
              "{name: Lesson, from: tutorials/chained-box, components: [ChainedBoxFTUE: {board: ../Board, "
              "levelController: ..}]}");
    game.Step();
    ExpectHintCycle({BoxAt(0, 0), BoxAt(1, 0)}, {BoxAt(0, 1), BoxAt(1, 1)});
    EXPECT_FALSE(Passed("chained-box"));

    GameEventHandler::Invoke(BoxEventCode::OnUnlock);
    EXPECT_TRUE(Passed("chained-box"));
}

TEST_F(BoardHintFTUETest,
       TheColouredDroneLessonLightsItsShapeAndEveryBoxOfItsColourAndOnlyAColouredGrabPasses) {
    SpawnColouredDroneLesson();
    game.Step();
    ASSERT_GE(dealt.size(), 2);
    EXPECT_EQ(Lesson<ColoredDroneFTUE>()->CurrentHighlightDrone(), dealt[1]);
    // The chained purple box at (0, 0) is lit as well as the free one at (0, 1): the colour
    // decides here, not whether the box can be taken.
    ExpectHintCycle({dealt[1]->GetObject(), BoxAt(0, 0), BoxAt(0, 1)},
                    {dealt[0]->GetObject(), BoxAt(1, 0), BoxAt(1, 1)});

    // The first shape's drone is plain, so its grab must leave the lesson open.
    Grab(dealt[0]->Drones().front().Drone);
    EXPECT_FALSE(Passed("colored-drone"));
    Grab(dealt[1]->Drones().front().Drone);
    EXPECT_TRUE(Passed("colored-drone"));
}

TEST_F(BoardHintFTUETest, TheFragileLessonLightsTheTrucksThatWantFragileBoxesAndPassesAtTheFirstFragileGrab) {
    // A small letter draws a fragile box: the `r` at (0, 0). The plain red box at (0, 1) shares
    // its colour but must stay unlit.
    SpawnWith(
        {.rows = R"("R B", "r B")",
         .goals =
             "upperGoalInfos: [{colorType: Red, fragileNeeded: 1}], lowerGoalInfos: [{colorType: Blue}]"},
        "{name: Lesson, from: tutorials/fragile-box, components: [FragileBoxFTUE: {board: ../Board, "
        "goalController: ../Board/Lanes, levelController: ..}]}");
    game.Step();
    const GoalController::GoalList& upper =
        levelObject->GetComponentInChildren<GoalController>()->UpperGoals();
    const GoalController::GoalList& lower =
        levelObject->GetComponentInChildren<GoalController>()->LowerGoals();
    ASSERT_EQ(upper.size(), 1);
    ASSERT_EQ(lower.size(), 1);
    ExpectHintCycle({upper[0]->GetObject(), BoxAt(0, 0)}, {lower[0]->GetObject(), BoxAt(1, 0), BoxAt(0, 1)});

    const Ref<Drone> drone = dealt[0]->Drones().front().Drone;
    // The lesson judges the grab by the box the drone holds, so the box is set before each event:
    // first the plain blue one, then the fragile red one.
    drone->SetHoldingBox(Slot(1, 0)->BoxOnSlot());
    Grab(drone);
    EXPECT_FALSE(Passed("fragile-box"));
    drone->SetHoldingBox(Slot(0, 0)->BoxOnSlot());
    Grab(drone);
    EXPECT_TRUE(Passed("fragile-box"));
}

TEST_F(BoardHintFTUETest, TheColouredDroneLessonStillShowsItsHintWhenARefreshTookItsShapeBack) {
    SpawnColouredDroneLesson();
    game.Step();
    ASSERT_GE(dealt.size(), 2);
    const Ref<DroneGroup> taught = dealt[1];

    // Sent inside the first second, so the shape is gone before the hint that should light it.
    GameEventHandler::Invoke(UIEventCode::OnClickPowerUpButton, {PowerUpType::REFRESH});
    game.Wait(1.1f);
    EXPECT_FALSE(taught);
    const Ref<BoardHintFTUE> lesson = Lesson<BoardHintFTUE>();
    // The hint must open even without its shape, because a tap frees the board only while the hint
    // shows.
    ASSERT_TRUE(lesson->IsHintShowing());
    EXPECT_TRUE(Shows("Lesson/Coverage"));

    TapBoard();
    EXPECT_TRUE(lesson->HasEnded());
    EXPECT_FALSE(level->InFTUE());
}
