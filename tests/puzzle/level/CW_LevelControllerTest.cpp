/*
 * Plays whole levels through simulated touches and raised events, and checks how the level
 * controller handles dragging, dropping, stage changes, wins and losses. Each test spawns a level
 * from a drawn board, acts on it through the fixture's Pick, HoldOver and Drop or by raising an
 * event, then reads back the boxes, outlines, haptics or recorded events. Events and haptics pile
 * up until they are taken, so a test that expects an exact list first drains what the setup left
 * behind. Boards are drawn back row first, so Cell(0, 0) is the first letter of the last string.
 */
#include <gmock/gmock.h>

#include "core/events/GameEventHandler.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "puzzle/PuzzleEventCodes.h"
#include "puzzle/drones/Drone.h"
#include "puzzle/goals/GoalController.h"
#include "puzzle/level/LevelFixture.h"
#include "puzzle/ui/UIManager.h"

using namespace Engine;
using namespace Carrowind;
using Quenloft::Events::GameEventHandler;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Each shape is one drone at local index (0, 0), so a shape takes just the box in the slot that it
// is held over.
constexpr std::string_view threeSingles =
    "[{localIndexes: [[0, 0]]}, {localIndexes: [[0, 0]]}, {localIndexes: [[0, 0]]}]";

class CW_LevelControllerTest : public LevelFixture {
protected:
    /// A board of red and blue boxes, five rows deep, with three single drones in the tray.
    void SpawnPlain(int stages = 1) {
        // With the last string as row 0, Cell(1, 1) and Cell(0, 3) are red while Cell(0, 0),
        // Cell(1, 2) and Cell(2, 2) are blue; the tests pick their slots from this drawing.
        Level drawn{.boards = {{"B B B", "R R R", "B B B", "R R R", "B R B"}},
                    .shapes = std::string(threeSingles),
                    .maxStage = stages};
        // Stages after the first get an empty board: SpawnPlain(2) gives the five rows and then
        // {}, which SpawnLevel writes as "[]". Colors and trucks are repeated instead, so all
        // three lists have one entry per stage.
        drawn.boards.resize(static_cast<size_t>(stages));
        drawn.colors.assign(static_cast<size_t>(stages), "[Red, Blue]");
        drawn.trucks.assign(static_cast<size_t>(stages), std::string(redAndBlueTrucks));
        SpawnLevel(drawn);
    }

    /// Presses on the shape and, without waiting, flicks the finger up over the middle of the board and
    /// holds it there for a frame.
    void Flick(Ref<DroneGroup> shape) {
        // Pick would wait half a second after the press, by which time the shape has its full lead
        // over the finger; pressing directly keeps the lead still growing while the shape is
        // already over the board.
        game.Press(ScreenOf(shape->GetTransform()->Position()));
        game.MoveTo(ScreenOf(Cell(1, 2)->GetTransform()->Position()), 4);
        game.Step();
    }

    /// Every box is where it was drawn.
    bool Untouched() const {
        return Drawn() == std::vector<std::string>{"B B B", "R R R", "B B B", "R R R", "B R B"};
    }

    // Tests check the outcome right after this call with no frame in between, so they rely on the
    // listeners having acted before Invoke returns.
    static void Raise(CW_LevelControllerEventCode code) { GameEventHandler::Invoke(code); }
};

}  // namespace

TEST_F(CW_LevelControllerTest, AReleaseWithinTheFirstQuarterSecondStillDropsTheShapeHeldLessThanTwoAhead) {
    SpawnPlain();
    // The middle shape starts in line with the middle column that Flick aims at.
    const Ref<DroneGroup> shape = Shapes()[1];
    const Vector3 start = shape->GetTransform()->Position();
    const Vector2 pressed = ScreenOf(start);
    Flick(shape);
    ASSERT_EQ(controller->SelectedDroneGroup(), shape);

    // Ahead of where the finger alone would have taken it, but not yet by the full two units.
    const auto pointedZ = [&start](Vector2 screen) {
        // Finds where the ray through a screen point meets the horizontal plane at the shape's
        // starting height. With the camera at height 10, start.y at 1 and a direction.y of -0.5,
        // the distance is (1 - 10) / -0.5 = 18 along the ray.
        const Ray ray = Camera::Main()->ScreenPointToRay(screen);
        return ray.PointAt((start.y - ray.origin.y) / ray.direction.y).z;
    };
    // Taking the difference between two points on the same plane leaves just the finger's own
    // travel along the board; what the shape moved beyond that is its lead.
    const float fingerMoved = pointedZ(Input::PointerPosition()) - pointedZ(pressed);
    const float lead = shape->GetTransform()->Position().z - start.z - fingerMoved;
    EXPECT_GT(lead, 0);
    EXPECT_LT(lead, 2);

    game.Release();
    EXPECT_EQ(controller->SelectedDroneGroup(), nullptr);
    // Checked without naming a slot, because with the lead unfinished the exact slot under the
    // shape depends on timing.
    EXPECT_FALSE(Untouched());
    ASSERT_TRUE(shape->Drones().front().Drone->HoldingBox());
}

// However the finger moves over the slanted view, the shape moves on screen as far and the same way.
TEST_F(CW_LevelControllerTest, AHeldShapeMovesOnScreenWithThePointer) {
    SpawnPlain();
    const Ref<DroneGroup> shape = Shapes()[1];
    Pick(shape);
    // Both starting points are read after Pick has let the lead settle, so the lead is in
    // shapeBefore too and drops out of the difference.
    const Vector2 pointerBefore = Input::PointerPosition();
    const Vector2 shapeBefore = ScreenOf(shape->GetTransform()->Position());
    for (const Vector2& move : {Vector2(0, -120), Vector2(80, -60), Vector2(-150, -200)}) {
        // Each move counts from pointerBefore, not from the previous move: the pointer goes to
        // offset (0, -120), then (80, -60), then (-150, -200). The shape's total shift can
        // therefore be compared with the move itself, to within one pixel.
        game.MoveTo(pointerBefore + move, 6);
        game.Step(2);
        const Vector2 shapeMoved = ScreenOf(shape->GetTransform()->Position()) - shapeBefore;
        EXPECT_NEAR(shapeMoved.x, move.x, 1) << move.x << "," << move.y;
        EXPECT_NEAR(shapeMoved.y, move.y, 1) << move.x << "," << move.y;
    }
}

// The pair fits on the two reds at the front left; one step right, its second drone meets a chained box.
TEST_F(CW_LevelControllerTest, AShapeMovedOffAValidTargetAndBackIsOutlinedAndBuzzesAgain) {
    SpawnLevel(
        {.boards = {{"B B B", "R R B2"}},
         .colors = {"[Red, Blue]"},
         .trucks = {std::string(redAndBlueTrucks)},
         .shapes = "[{localIndexes: [[0, 0], [1, 0]]}, {localIndexes: [[0, 0]]}, {localIndexes: [[0, 0]]}]"});
    // The boxes are kept by reference because a drop empties their slots, after which BoxAt could
    // no longer find them to check that their outlines went out.
    const Ref<Box> left = BoxAt(0, 0);
    const Ref<Box> middle = BoxAt(1, 0);
    const auto outlined = [&] { return std::vector<bool>{IsOutlined(left), IsOutlined(middle)}; };

    Pick(Shapes()[0]);
    HoldOver(Cell(0, 0));
    EXPECT_THAT(outlined(), ElementsAre(true, true));
    // Contains rather than an exact list, since nothing has been taken since the level was spawned
    // and the pick-up may have left haptics of its own.
    EXPECT_THAT(TakeFlashes(), Contains("LightImpact"));
    // Holding still over the same target must not buzz again, so ten further frames have to add
    // nothing.
    game.Step(10);
    EXPECT_THAT(TakeFlashes(), IsEmpty());

    // The anchor drone is now over the red at (1, 0) and its partner over the chained B2 at (2,
    // 0). One refused box refuses the whole shape, so the red box must lose its outline as well.
    HoldOver(Cell(1, 0));
    EXPECT_THAT(outlined(), ElementsAre(false, false));
    EXPECT_THAT(TakeFlashes(), IsEmpty());

    HoldOver(Cell(0, 0));
    EXPECT_THAT(outlined(), ElementsAre(true, true));
    // The list was emptied just before, so this proves exactly one buzz for coming back to the
    // target.
    EXPECT_THAT(TakeFlashes(), ElementsAre("LightImpact"));

    game.Release();
    EXPECT_THAT(outlined(), ElementsAre(false, false));
    EXPECT_EQ(BoxAt(0, 0), nullptr);
}

TEST_F(CW_LevelControllerTest, InTutorialModeOnlyTheForcedShapeIsTakenAndOnlyToTheForcedSlot) {
    SpawnPlain();
    const std::vector<Ref<DroneGroup>> shapes = Shapes();
    const Vector3 resting = shapes[1]->GetTransform()->Position();
    controller->SetInFTUE(true);
    TakeEvents();

    // With no forced shape, none can be taken; with one, only that one.
    for (const Ref<DroneGroup>& forced : {Ref<DroneGroup>(), shapes[1]}) {
        // The press is on shapes[0] in both rounds: first with a null forced shape, then with
        // shapes[1] forced, so neither round may start a drag.
        controller->SetForcedDrone(forced);
        Pick(shapes[0]);
        EXPECT_EQ(controller->SelectedDroneGroup(), nullptr);
        game.Release();
    }
    // A refused press must not even announce itself with OnStartDrag.
    EXPECT_THAT(TakeEvents(), IsEmpty());

    // Over a slot that it could take but the lesson refuses, no box lights up; over the forced one, it does.
    controller->SetForcedSlot(Cell(0, 0));
    Pick(shapes[1]);
    ASSERT_EQ(controller->SelectedDroneGroup(), shapes[1]);
    HoldOver(Cell(2, 2));
    EXPECT_FALSE(IsOutlined(BoxAt(2, 2)));
    HoldOver(Cell(0, 0));
    EXPECT_TRUE(IsOutlined(BoxAt(0, 0)));
    // Going from the forced slot back to a refused one shows that the outline is removed, and not
    // merely never set.
    HoldOver(Cell(2, 2));
    EXPECT_FALSE(IsOutlined(BoxAt(0, 0)));
    EXPECT_FALSE(IsOutlined(BoxAt(2, 2)));
    game.Release();
    EXPECT_EQ(controller->SelectedDroneGroup(), nullptr);
    // Compared exactly, with no extra frames after the release: the shape has to be back at its
    // resting position at once, not on its way there.
    EXPECT_EQ(shapes[1]->GetTransform()->Position(), resting);
    EXPECT_TRUE(Untouched());

    // Tutorial mode and both forced values are still set, so this drop succeeds under the same
    // restrictions that refused the last one.
    Drop(shapes[1], Cell(0, 0));
    EXPECT_EQ(BoxAt(0, 0), nullptr);
    // The slot is already empty, yet the box carried by the drone still reports the slot that it
    // came from.
    EXPECT_EQ(shapes[1]->Drones().front().Drone->HoldingBox()->SlotIndex(), Vector2Int(0, 0));
}

// Drag is switched off by the code, by a stage win, or by the level being disabled.
TEST_F(CW_LevelControllerTest, SwitchingDragOffMidDragPutsTheShapeBackInTheTray) {
    const std::vector<std::pair<const char*, std::function<void(CW_LevelController&)>>> ways{
        {"drag switched off", [](CW_LevelController& level) { level.SetEnableDrag(false); }},
        {"a stage won", [](CW_LevelController&) { Raise(CW_LevelControllerEventCode::OnWinLevel); }},
        {"the level disabled",
         [](CW_LevelController&) { Raise(CW_LevelControllerEventCode::OnDisableLevel); }}};
    for (const auto& [name, switchOff] : ways) {
        // The first round has no earlier level. Later rounds remove theirs and step a frame before
        // spawning, so that two levels do not listen to the same raised event.
        if (level) {
            Destroy(level);
            game.Step();
        }
        // Two stages make OnWinLevel a stage change; with one stage it would end the level, which
        // is a different case.
        SpawnPlain(2);
        const Ref<DroneGroup> shape = Shapes()[0];
        const Vector3 resting = shape->GetTransform()->Position();
        Pick(shape);
        HoldOver(Cell(0, 0));
        const Ref<Box> target = BoxAt(0, 0);
        ASSERT_TRUE(IsOutlined(target)) << name;

        // The finger is still down here. The drag must be undone by the switch itself, so
        // everything is checked before the release.
        switchOff(*controller);
        EXPECT_EQ(controller->SelectedDroneGroup(), nullptr) << name;
        EXPECT_FALSE(IsOutlined(target)) << name;
        EXPECT_EQ(shape->GetTransform()->Position(), resting) << name;
        // The late release has no held shape left to drop, so it must not take the box that was
        // outlined a moment ago.
        game.Release();
        EXPECT_EQ(shape->Drones().front().Drone->HoldingBox(), nullptr) << name;
    }
}

// The board is not ready between a stage's end and its next trucks; the game's timings keep shapes out of the
// tray until then, so the test takes the board out of play itself.
TEST_F(CW_LevelControllerTest, ADropWhileTheBoardIsNotReadyGoesBackToTheTrayWithNothingTaken) {
    SpawnPlain();
    const Ref<DroneGroup> shape = Shapes()[1];
    const Vector3 resting = shape->GetTransform()->Position();
    Pick(shape);
    HoldOver(Cell(1, 1));
    // The outline proves that the drop would have been accepted, so the refusal below comes from
    // the board's state and not from the aim.
    ASSERT_TRUE(IsOutlined(BoxAt(1, 1)));

    board->DisableBoard();
    game.Release();
    EXPECT_EQ(controller->SelectedDroneGroup(), nullptr);
    EXPECT_EQ(shape->GetTransform()->Position(), resting);
    EXPECT_EQ(shape->Drones().front().Drone->HoldingBox(), nullptr);
    EXPECT_TRUE(Untouched());

    // The same shape and slot work once the board is enabled, which shows that the refused drop
    // left neither of them blocked.
    board->EnableBoard();
    Drop(shape, Cell(1, 1));
    EXPECT_EQ(BoxAt(1, 1), nullptr);
    EXPECT_TRUE(shape->Drones().front().Drone->HoldingBox());
}

// A quick second press lands on the dropped shape while it still rises over the board with its boxes.
TEST_F(CW_LevelControllerTest, ADroppedShapeCannotBeTakenUpAgainWhileItRisesWithItsBox) {
    SpawnPlain();
    const Ref<DroneGroup> shape = Shapes()[1];
    const Ref<Drone> drone = shape->Drones().front().Drone;
    Drop(shape, Cell(1, 1));
    const Ref<Box> taken = drone->HoldingBox();
    ASSERT_TRUE(taken);
    // Kept to compare by identity at the end: the box at (0, 3) is red like the taken one, and
    // must be the very same box in the same slot.
    const Ref<Box> other = BoxAt(0, 3);

    // Drop returns right after the release, so the shape is pressed where it is now, at the start
    // of its rise, and not at its place in the tray.
    game.Press(ScreenOf(shape->GetTransform()->Position()));
    game.Step();
    EXPECT_EQ(controller->SelectedDroneGroup(), nullptr);
    game.MoveTo(ScreenOf(Cell(0, 3)->GetTransform()->Position()), 4);
    game.Step(3);
    game.Release();
    game.Wait(1);

    EXPECT_EQ(drone->HoldingBox(), taken);
    EXPECT_EQ(BoxAt(0, 3), other);
}

TEST_F(CW_LevelControllerTest, NoDragStartsUnderTheDimmer) {
    SpawnHud();
    SpawnPlain();
    // The HUD has to be spawned first, because the dimmer is switched through the UIManager
    // instance.
    UIManager::Instance()->TurnOnCoverage();
    TakeEvents();
    Pick(Shapes()[0]);
    EXPECT_EQ(controller->SelectedDroneGroup(), nullptr);
    game.Release();
    EXPECT_THAT(TakeEvents(), IsEmpty());

    UIManager::Instance()->TurnOffCoverage();
    Pick(Shapes()[0]);
    EXPECT_EQ(controller->SelectedDroneGroup(), Shapes()[0]);
    // The single event also shows that the refused press was not stored up and announced later.
    EXPECT_THAT(TakeEvents(), ElementsAre("OnStartDrag []"));
}

TEST_F(CW_LevelControllerTest, ALevelOfOneStageIsWonByItsFirstStageWin) {
    SpawnPlain();
    EXPECT_TRUE(controller->EnableDrag());
    TakeEvents();
    Raise(CW_LevelControllerEventCode::OnWinLevel);
    // The order matters: the end of the level is announced before the reward. The coins are
    // recorded as "20 as int", so a payload that turned into a float would fail here.
    EXPECT_THAT(TakeEvents(),
                ElementsAre("OnEndLevel [true]", "AcquireResource [Standard, 20 as int, None, \"\"]"));
    EXPECT_TRUE(controller->IsVictory());
    EXPECT_FALSE(controller->EnableDrag());
    // There is no next stage, so the index stays on the stage that was won.
    EXPECT_EQ(controller->CurrentStage(), 0);
}

TEST_F(CW_LevelControllerTest, ALevelOfThreeStagesAdvancesTwiceAndIsWonByTheThirdStageWin) {
    SpawnPlain(3);
    TakeEvents();
    for (const int stage : {1, 2}) {
        Raise(CW_LevelControllerEventCode::OnWinLevel);
        // The payload is the zero-based index of the stage being entered, so three stages give 1
        // and 2 but never 3.
        EXPECT_THAT(TakeEvents(), ElementsAre("OnUpdateStage [" + std::to_string(stage) + " as int]"));
        EXPECT_EQ(controller->CurrentStage(), stage);
        EXPECT_FALSE(controller->EnableDrag());
        // WaitFor gives -1 on a timeout, so any result from 0 up means that both conditions held
        // within about three seconds. The next win must not be raised before that, while the stage
        // is still changing.
        ASSERT_GE(WaitFor([this] { return controller->EnableDrag() && board->IsBoardReady(); }, 3), 0);
    }
    Raise(CW_LevelControllerEventCode::OnWinLevel);
    // Contains is used because the reward is announced as well, as the single-stage test checks in
    // full.
    EXPECT_THAT(TakeEvents(), Contains("OnEndLevel [true]"));
    EXPECT_EQ(controller->CurrentStage(), 2);
}

TEST_F(CW_LevelControllerTest, ALossDuringAStageChangeIsIgnoredAndALaterOneShowsTheLosePanelHalfASecondOn) {
    SpawnHud();
    SpawnPlain(2);
    const Ref<SceneObject> losePanel = UIManager::Instance()->GetObject()->Find("EndGame/LosePanel");
    ASSERT_TRUE(losePanel);
    Raise(CW_LevelControllerEventCode::OnWinLevel);
    // Long enough to be inside the stage change but short of its end; OnUpdateStage is then
    // drained so that the ignored loss can be checked against an empty list.
    game.Wait(0.3f);
    TakeEvents();
    Raise(CW_LevelControllerEventCode::OnLoseLevel);
    ASSERT_GE(WaitFor([this] { return controller->EnableDrag(); }, 3), 0);
    // Waits beyond the half second of the panel's delay, so a loss that was merely postponed would
    // have shown itself by now.
    game.Wait(1);
    EXPECT_THAT(TakeEvents(), IsEmpty());
    EXPECT_TRUE(controller->EnableDrag());

    Raise(CW_LevelControllerEventCode::OnLoseLevel);
    EXPECT_THAT(TakeEvents(), ElementsAre("OnEndLevel [false]"));
    EXPECT_FALSE(controller->EnableDrag());
    EXPECT_FALSE(controller->IsVictory());
    // The two waits bracket the half second: at 0.45 s the panel is still scaled to zero, and at
    // 0.55 s it has begun to open.
    game.Wait(0.45f);
    EXPECT_FLOAT_EQ(losePanel->GetTransform()->LocalScale().x, 0);
    game.Wait(0.1f);
    EXPECT_GT(losePanel->GetTransform()->LocalScale().x, 0);
}

// One drop of the triple fills the only truck, which drives off and wins the first of two stages.
TEST_F(CW_LevelControllerTest, ARestartAtAnyMomentLeavesNothingOfTheOldLevel) {
    SpawnHud();  // A full truck's reward flies to the coin bar.
    const Level drawn{.boards = {{"R R R", "R R R", "R R R"}, {}},
                      .colors = {"[Red]", "[Red]"},
                      .trucks = {"upperGoalInfos: [{colorType: Red}], lowerGoalInfos: []",
                                 "upperGoalInfos: [{colorType: Red}], lowerGoalInfos: []"},
                      .shapes =
                          "[{localIndexes: [[0, 0], [1, 0], [2, 0]]}, {localIndexes: [[0, 0]]}, "
                          "{localIndexes: [[0, 0]]}]",
                      .maxStage = 2};
    // Held with its anchor over (0, 0), the triple covers (0, 0), (1, 0) and (2, 0), the whole
    // front row.
    const auto dropTriple = [this] { Drop(Shapes()[0], Cell(0, 0)); };
    const std::vector<std::pair<const char*, std::function<void()>>> moments{
        {"the shape rising", [&] { dropTriple(); }},
        {"drones on their way", [&] { dropTriple(), game.Wait(0.8f); }},
        {"the stage's win on its way",
         [&] {
             dropTriple();
             // The truck leaving the upper lane is the sign that the stage's win is due, so the
             // level is destroyed right at that point. A failed ASSERT returns from this lambda
             // only, and the test then goes on.
             ASSERT_GE(WaitFor([this] { return board->GetGoalController()->UpperGoals().empty(); }, 8), 0);
         }},
        {"bombs falling", [&] { Raise(CW_LevelControllerEventCode::OnWinLevel), game.Wait(0.2f); }},
        {"dynamite falling", [&] {
             GameEventHandler::Invoke(UIEventCode::OnClickPowerUpButton, {PowerUpType::DYNAMITE});
             game.Wait(0.2f);
         }}};
    for (const auto& [name, play] : moments) {
        SpawnLevel(drawn);
        play();
        const Ref<SceneObject> old = level;
        Destroy(old);
        game.Step();
        // Drops whatever the old level raised up to its removal, so the list checked below starts
        // with the new level.
        TakeEvents();
        SpawnLevel(drawn);
        // Comes on top of the wait inside SpawnLevel, giving any delayed action of the old level
        // over four seconds to reach the new one.
        game.Wait(3);

        // Exactly one event is allowed; a late win, stage change or reward from the old level
        // would appear as an extra entry.
        EXPECT_THAT(TakeEvents(), ElementsAre("OnStartLevel [2 as int, 20 as int]")) << name;
        EXPECT_EQ(controller->CurrentStage(), 0) << name;
        EXPECT_TRUE(controller->EnableDrag()) << name;
        EXPECT_THAT(Drawn(), ElementsAre("R R R", "R R R", "R R R")) << name;
        for (const Ref<Drone>& drone : FindAllOfType<Drone>()) {
            EXPECT_TRUE(drone->GetObject()->IsInside(level)) << name << ": " << drone->GetObject()->Path();
        }
        for (const Ref<ParticleSystem>& effect : FindAllOfType<ParticleSystem>()) {
            // An effect object may outlive its level outside of it, as long as it is not playing.
            EXPECT_FALSE(effect->IsPlaying() && !effect->GetObject()->IsInside(level))
                << name << ": " << effect->GetObject()->Path();
        }
        Destroy(level);
        game.Step();
    }
}
