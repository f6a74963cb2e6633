/*
 * Plays the lessons of three power-ups on a small level and checks when each one lets go of the
 * board. SpawnLesson empties the stored count, builds the level with one lesson under it and keeps
 * that lesson. The tests then tap the buttons of the real screen and read the stored pass flag,
 * the level's InFTUE and whether a press takes a shape from the tray. The pick-up lesson differs
 * in that the board stays held after the lesson has passed, until a box is tapped.
 */
#include "puzzle/tutorials/PowerUpFTUE.h"

#include <array>

#include <gtest/gtest.h>

#include "core/persistence/PPrefVariables.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/CanvasGroup.h"
#include "puzzle/board/BoardSlot.h"
#include "puzzle/drones/DroneGroup.h"
#include "puzzle/level/CW_LevelController.h"
#include "puzzle/level/PickUpHandler.h"
#include "puzzle/tutorials/TutorialFixture.h"
#include "puzzle/ui/PowerUpButtonUI.h"
#include "puzzle/ui/PowerUpSO.h"

using namespace Engine;
using namespace Carrowind;

namespace {

/// A power-up's lesson on the level where that power-up opens, with none of it stored beforehand.
class PowerUpFTUETest : public TutorialFixture {
protected:
    // Progress and count are written before Spawn, so that the lesson starts from them; with the
    // count at 0, the three uses seen later can only be given after that. Doubled braces come out
    // of fmt as single ones: "refresh" and "RefreshFTUE" give {name: Lesson, from:
    // tutorials/refresh, components: [RefreshFTUE: {levelController: ..}]}.
    void SpawnLesson(int shownLevel, std::string_view powerUp, std::string_view type) {
        SetShownLevel(shownLevel);
        Count(powerUp)->SetValue(0);
        Spawn({.rows = R"("R B R", "B R B")",
               .lessons = {fmt::format(
                   "{{name: Lesson, from: tutorials/{}, components: [{}: {{levelController: ..}}]}}", powerUp,
                   type)}});
        game.Wait(1);
        lesson = Lesson<PowerUpFTUE>();
    }

    // Hands out the asset's variable rather than a number, so one helper serves both to write the
    // count and to read it.
    static Ref<PPrefIntVariable> Count(std::string_view powerUp) {
        return Content::Load<PowerUpSO>(fmt::format("powerups/{}", powerUp))->UsableTime();
    }

    std::string ShownCount(std::string_view button) const {
        return screen->Find(fmt::format("PowerUps/{}/Amount/Label", button))
            ->GetComponent<TextGraphic>()
            ->GetText();
    }

    bool ArrowShows() const { return Shows("Lesson/Canvas/Arrow"); }

    Ref<PowerUpFTUE> lesson;
};

}  // namespace

TEST_F(PowerUpFTUETest, GivesThreeUsesAndBouncesTheArrowBesideTheButtonWhileTheBoardIsLocked) {
    SpawnLesson(3, "refresh", "RefreshFTUE");
    EXPECT_EQ(Count("refresh")->GetValue(), 3);
    EXPECT_EQ(ShownCount("RefreshButton"), "3");
    EXPECT_EQ(lesson->FoundButton()->GetObject()->Name(), "RefreshButton");
    EXPECT_EQ(levelObject->Find("Lesson/Canvas/TextBox")->GetComponent<CanvasGroup>()->Alpha(), 1);
    EXPECT_FALSE(Shows("Lesson/Coverage"));
    EXPECT_TRUE(level->InFTUE());
    EXPECT_FALSE(CanPickUp(dealt.front()));

    // The arrow bounces between 50 and 100 canvas units right of and above the button's middle, where a
    // button at the foot of the screen leaves it room.
    ASSERT_TRUE(ArrowShows());
    const std::array<Vector3, 4> corners = lesson->FoundButton()->GetRectTransform()->WorldCorners();
    // Corners 0 and 2 lie opposite each other, so half their sum is the button's middle. They go
    // in as screen points and leave as viewport points, which the lesson turns into the arrow's
    // own units.
    const Vector2 viewport = Vector2(Camera::Main()->ScreenToViewportPoint((corners[0] + corners[2]) / 2.0f));
    const Vector2 near = lesson->ViewportToAnchorPosition(viewport) + Vector2(50, 50);
    const Ref<RectTransform> arrow = levelObject->Find("Lesson/Canvas/Arrow")->GetRectTransform();
    // The samples are 0.15 apart and span 1.2 of waiting, so the bounds are tried at several
    // points of the bounce.
    for (int sample = 0; sample < 8; ++sample) {
        game.Wait(0.15f);
        const Vector2 at = arrow->AnchoredPosition();
        // Equal offsets in x and y keep the arrow on the diagonal. That is why only x is held to
        // the range 0 to 50 below: y can differ from it by no more than the tolerance.
        EXPECT_NEAR(at.x - near.x, at.y - near.y, 0.5f) << "off the diagonal at sample " << sample;
        EXPECT_GE(at.x, near.x - 0.5f);
        EXPECT_LE(at.x, near.x + 50.5f);
    }
}

TEST_F(PowerUpFTUETest, AnotherPowerUpLeavesTheLessonAndOnlyItsOwnUsePassesItAndFreesTheBoard) {
    SpawnLesson(5, "extra-slot", "ExtraSlotFTUE");
    TapButton("RefreshButton");
    game.Wait(1);
    EXPECT_FALSE(Passed("extra-slot"));
    EXPECT_TRUE(level->InFTUE());
    EXPECT_TRUE(ArrowShows());

    TapButton("ExtraSlotButton");
    game.Wait(1);
    EXPECT_TRUE(Passed("extra-slot"));
    EXPECT_FALSE(level->InFTUE());
    EXPECT_FALSE(ArrowShows());
    EXPECT_FALSE(Shows("Lesson/Canvas"));
    // The lesson raised the count from 0 to 3 and this one use took it to 2.
    EXPECT_EQ(Count("extra-slot")->GetValue(), 2);
    // The list keeps the shapes of every deal, so its last entry belongs to the newest one,
    // whatever the refresh did before.
    EXPECT_TRUE(CanPickUp(dealt.back()));

    // Later uses are the power-up's own business.
    TapButton("ExtraSlotButton");
    game.Wait(1);
    EXPECT_FALSE(ArrowShows());
    EXPECT_FALSE(level->InFTUE());
}

TEST_F(PowerUpFTUETest, ThePickUpLessonPassesAtThePressAndLeavesTheBoardHeldUntilABoxIsPicked) {
    SpawnLesson(7, "pick-up", "PickUpFTUE");
    TapButton("PickUpButton");
    // Read straight after the tap, with no wait: the flag must be stored by the press itself, not
    // by the pick-up's end.
    EXPECT_TRUE(Passed("pick-up"));
    EXPECT_FALSE(ArrowShows());
    ASSERT_TRUE(PickUpHandler::Instance()->IsUsingPickUp());

    // The lesson heard the press after the board had started the pick-up: no shape may be taken meanwhile.
    EXPECT_TRUE(level->InFTUE());
    EXPECT_FALSE(CanPickUp(dealt.front()));
    // CanPickUp makes a real press and release on the tray, so this checks that the attempt did
    // not end the pick-up.
    ASSERT_TRUE(PickUpHandler::Instance()->IsUsingPickUp());

    TapAt(Slot(0, 0)->GetTransform()->Position());
    EXPECT_FALSE(PickUpHandler::Instance()->IsUsingPickUp());
    EXPECT_FALSE(level->InFTUE());
    // The tray is tried only after a pause, so the test does not ask that a shape can be taken in
    // the same moment as the box.
    game.Wait(2);
    EXPECT_TRUE(CanPickUp(dealt.front()));
}
