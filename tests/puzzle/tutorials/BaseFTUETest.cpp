/*
 * Tests what the lesson framework does around a hint: laying out its canvas, stacking its camera,
 * holding the level in tutorial mode and storing the pass. The lesson is spawned as part of a
 * level and waits hidden until the first game step starts it; PassFTUE then hides it and gives the
 * board back. Screen size and stored passes are set before the spawn.
 */
#include "puzzle/tutorials/BaseFTUE.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "core/events/GameEventHandler.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "puzzle/PuzzleEventCodes.h"
#include "puzzle/board/BoardSlot.h"
#include "puzzle/level/CW_LevelController.h"
#include "puzzle/tutorials/ChainedBoxFTUE.h"
#include "puzzle/tutorials/TutorialFixture.h"

using namespace Engine;
using namespace Carrowind;
using Quenloft::Events::GameEventHandler;

namespace {

// The paths are relative to the lesson's own object: `..` is the level and `../Board` a sibling.
constexpr const char* chainedLesson =
    "{name: Lesson, from: tutorials/chained-box, components: [ChainedBoxFTUE: {board: ../Board, "
    "levelController: ..}]}";

/// A level whose only lesson is the chained boxes', which uses the framework and nothing more until its hint.
class BaseFTUETest : public TutorialFixture {
protected:
    Ref<BaseFTUE> SpawnLesson() {
        Spawn({.rows = R"("R1 B", "B R")", .lessons = {chainedLesson}});
        return Lesson<BaseFTUE>();
    }

    static Ref<Camera> Overlay(Ref<BaseFTUE> lesson) {
        // The search must include inactive objects, or the camera could not be found while the
        // lesson is hidden.
        return lesson->GetComponentInChildren<Camera>(Search::IncludeInactive);
    }
    static long Stacked(Ref<BaseFTUE> lesson) {
        // A count, not a mere search, so that a camera stacked twice would show as 2.
        return std::ranges::count(Camera::Main()->Stack(), Overlay(lesson));
    }
    static bool CanvasShows(Ref<BaseFTUE> lesson) {
        return lesson->GetFTUECanvas()->GetObject()->IsActiveInHierarchy();
    }
};

}  // namespace

TEST_F(BaseFTUETest, LaysItsCanvasOutOnTheReferenceHeightAndTheScreensShape) {
    Screen::SetSize({1080, 2340});
    const Ref<BaseFTUE> lesson = SpawnLesson();

    // 1080 x 1920 / 2340 = 886.15, cut to a whole unit.
    EXPECT_EQ(lesson->ScreenWidth(), 886);
    EXPECT_EQ(lesson->ScreenHeight(), 1920);
    // Fractions of the cut size: 0.5 x 886 = 443 and 0.25 x 1920 = 480.
    EXPECT_EQ(lesson->ViewportToAnchorPosition({0.5f, 0.25f}), Vector2(443, 480));
    EXPECT_EQ(lesson->ViewportToAnchorPosition({1, 1}), Vector2(886, 1920));
}

TEST_F(BaseFTUETest, WaitsHiddenForTheLevelsStartAndThenHoldsTheBoardWithItsCameraOnTheMainOne) {
    const Ref<BaseFTUE> lesson = SpawnLesson();
    EXPECT_FALSE(CanvasShows(lesson));
    // The camera joins the stack at the spawn already, ahead of the canvas it draws.
    EXPECT_EQ(Stacked(lesson), 1);
    EXPECT_FALSE(level->InFTUE());

    game.Step();
    const Ref<Camera> main = Camera::Main();
    const Ref<Camera> overlay = Overlay(lesson);
    EXPECT_TRUE(level->InFTUE());
    EXPECT_TRUE(CanvasShows(lesson));
    EXPECT_EQ(overlay->GetTransform()->Position(), main->GetTransform()->Position());
    EXPECT_EQ(overlay->GetTransform()->Rotation(), main->GetTransform()->Rotation());
    EXPECT_TRUE(overlay->IsOrthographic());
    EXPECT_FLOAT_EQ(overlay->OrthographicSize(), main->OrthographicSize());
    EXPECT_FLOAT_EQ(overlay->FieldOfView(), main->FieldOfView());

    const Ref<Canvas> coverage = levelObject->Find("Lesson/Coverage")->GetComponent<Canvas>();
    // The darkening belongs to the main camera, not to the lesson's overlay.
    EXPECT_EQ(coverage->GetCamera(), main);
    EXPECT_EQ(coverage->PlaneDistance(), 1);
}

TEST_F(BaseFTUETest, APassedLessonNeitherStacksItsCameraNorShowsNorHoldsTheBoard) {
    // Stored before the spawn, so that the lesson finds itself passed from the start.
    SetPassed("chained-box");
    const Ref<BaseFTUE> lesson = SpawnLesson();
    // Long enough for an unpassed lesson to have started and shown its hint.
    game.Wait(2);

    EXPECT_TRUE(Camera::Main()->Stack().empty());
    EXPECT_FALSE(CanvasShows(lesson));
    EXPECT_FALSE(levelObject->Find("Lesson/Coverage")->IsActiveInHierarchy());
    EXPECT_FALSE(level->InFTUE());
}

TEST_F(BaseFTUETest, APassIsStoredOnceAndASecondLeavesTutorialModeToWhoeverHoldsItThen) {
    const Ref<BaseFTUE> lesson = SpawnLesson();
    game.Step();

    lesson->PassFTUE({});
    EXPECT_TRUE(Passed("chained-box"));
    EXPECT_FALSE(level->InFTUE());
    EXPECT_FALSE(CanvasShows(lesson));

    // Stands for another lesson taking tutorial mode after this one gave it back. Were the second
    // pass to clear the flag again, it would unlock a board that the other still holds.
    level->SetInFTUE(true);
    lesson->PassFTUE({});
    EXPECT_TRUE(level->InFTUE());
}

TEST_F(BaseFTUETest, TwoLessonsOfOneLevelKeepTheBoardLockedUntilBothHaveGivenItBack) {
    SetShownLevel(3);
    Spawn(
        {.rows = R"("R1 B", "B R")",
         .lessons = {
             chainedLesson,
             "{name: Refresh, from: tutorials/refresh, components: [RefreshFTUE: {levelController: ..}]}"}});
    // The hint comes a second into the level, so it is showing by now and the next tap can end it.
    game.Wait(1.5f);
    ASSERT_TRUE(Lesson<ChainedBoxFTUE>()->IsHintShowing());

    // The tap that clears the chains' hint leaves the board to the refresh lesson.
    TapAt(Slot(1, 0)->GetTransform()->Position());
    EXPECT_TRUE(Lesson<ChainedBoxFTUE>()->HasEnded());
    EXPECT_TRUE(level->InFTUE());
    EXPECT_FALSE(CanPickUp(dealt.front()));

    TapButton("RefreshButton");
    game.Wait(1);
    EXPECT_TRUE(Passed("refresh"));
    EXPECT_FALSE(level->InFTUE());
    // The refresh has replaced the first shapes, so the newest one is tried here and not
    // dealt.front().
    EXPECT_TRUE(CanPickUp(dealt.back()));
}

TEST_F(BaseFTUETest, LeavesTheMainCamerasStackAndTheLevelsStartWhenTheLevelGoes) {
    SpawnLesson();
    // Destroyed at once, without a step, so the lesson must clean up in its own destruction.
    DestroyNow(levelObject);
    EXPECT_TRUE(Camera::Main()->Stack().empty());
    // Nothing is asserted after this: a lesson still subscribed would be called here although it
    // is destroyed.
    GameEventHandler::Invoke(CW_LevelControllerEventCode::OnStartLevel, {1, 20});
}
