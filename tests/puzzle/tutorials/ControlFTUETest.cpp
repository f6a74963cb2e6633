/*
 * Plays the first level's lesson from the locked tray to the win. For a second no shape can be
 * taken; then the hint lights the forced shape and its boxes, and only that shape, dropped on the
 * forced slot, is accepted. The grab ends the hint and unlocks the board, while the pass waits for
 * the win event. The tests move game time past that first second before they drag, and look up
 * boxes before a drop replaces them.
 */
#include "puzzle/tutorials/ControlFTUE.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "core/events/GameEventHandler.h"
#include "engine/render/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "puzzle/PuzzleEventCodes.h"
#include "puzzle/board/BoardSlot.h"
#include "puzzle/board/Box.h"
#include "puzzle/drones/DroneGroup.h"
#include "puzzle/level/CW_LevelController.h"
#include "puzzle/tutorials/TutorialFixture.h"

using namespace Engine;
using namespace Carrowind;
using Quenloft::Events::GameEventHandler;

namespace {

/// The first level's lesson: the first shape, two wide, must go onto the two red boxes at the front left.
class ControlFTUETest : public TutorialFixture {
protected:
    // The last row is y = 0, so the forced coordinate [0, 0] and the two lit tiles are the front
    // reds, just as wide as the first shape. The `-` leaves a slot without a box.
    ControlFTUETest() {
        Spawn({.rows = R"("R R B -", "R R B B")",
               .shapes = "{localIndexes: [[0, 0], [1, 0]]}, {localIndexes: [[0, 0]]}",
               .lessons = {
                   "{name: Lesson, from: tutorials/control, components: [ControlFTUE: {board: ../Board, "
                   "levelController: .., forcedCoordinateList: [[0, 0]], highlightTiles: "
                   "[{highlightCoordinate: [[0, 0], [1, 0]]}]}]}"}});
        lesson = Lesson<ControlFTUE>();
    }

    Ref<SceneObject> BoxAt(int x, int y) const { return Slot(x, y)->BoxOnSlot()->GetObject(); }

    /// The hint as the player sees it: lights, darkening, the hand and the words.
    bool HintShows() const {
        // Reaches through the forced shape and both front boxes, so call it only while all three
        // exist.
        return IsLit(lesson->CurrentForcedDrone()->GetObject()) && IsLit(BoxAt(0, 0)) && IsLit(BoxAt(1, 0)) &&
               Shows("Lesson/Coverage") && Shows("Lesson/Canvas/HandContainer/Hand");
    }
    // The boxes are passed in because, after a grab, the slots no longer hold the ones that were
    // lit.
    bool NothingLit(const std::vector<Ref<SceneObject>>& boxes) const {
        // The shape that grabbed is gone with its drones to the dock.
        const Ref<DroneGroup> forced = lesson->CurrentForcedDrone();
        // `forced` is tested first: once the shape is destroyed its Ref is false and has no object
        // to ask about.
        return std::ranges::none_of(boxes, IsLit) && !(forced && IsLit(forced->GetObject())) &&
               !Shows("Lesson/Coverage") && !Shows("Lesson/Canvas/HandContainer/Hand");
    }

    Ref<ControlFTUE> lesson;
};

}  // namespace

TEST_F(ControlFTUETest, HoldsEveryShapeForASecondThenShowsTheHandAndLetsOnlyTheForcedShapeBeTaken) {
    game.Wait(0.5f);
    // The level lists two shapes and the tray fills the third place.
    ASSERT_EQ(dealt.size(), 3);
    EXPECT_TRUE(level->InFTUE());
    EXPECT_FALSE(CanPickUp(dealt[0]));
    EXPECT_FALSE(lesson->HasStarted());

    game.Wait(0.6f);
    ASSERT_TRUE(lesson->HasStarted());
    EXPECT_EQ(lesson->CurrentForcedDrone(), dealt[0]);
    EXPECT_EQ(lesson->CurrentForcedSlot(), Slot(0, 0));
    EXPECT_TRUE(HintShows());
    EXPECT_FALSE(IsLit(BoxAt(2, 0)));
    EXPECT_FALSE(IsLit(dealt[1]->GetObject()));

    game.Wait(2);
    // CanPickUp is no mere query: it lifts the shape and lets it go again, which the last check
    // relies on.
    EXPECT_FALSE(CanPickUp(dealt[1]));
    EXPECT_TRUE(CanPickUp(dealt[0]));
    // Taking the shape up hid the hint, and letting it go brought it back.
    EXPECT_TRUE(HintShows());
}

TEST_F(ControlFTUETest, ADropOnAnotherSlotIsRefusedAndTheHintComesBack) {
    game.Wait(3);
    // The pair would fit here, on the blue boxes at (2, 0) and (3, 0), so it is the lesson that
    // refuses the drop and not the board.
    Drag(dealt[0], Slot(2, 0));
    game.Wait(0.5f);

    EXPECT_EQ(dealt[0]->GetTransform()->Position(), dealt[0]->TrayPos());
    EXPECT_TRUE(Slot(2, 0)->BoxOnSlot());
    EXPECT_FALSE(lesson->HasEnded());
    EXPECT_TRUE(HintShows());
}

TEST_F(ControlFTUETest, TheFirstGrabEndsTheHintAndOnlyTheWinPassesTheLesson) {
    game.Wait(3);
    // Taken before the drag, since afterwards BoxAt finds whatever lies on the slots by then.
    const std::vector<Ref<SceneObject>> taken{BoxAt(0, 0), BoxAt(1, 0)};
    Drag(dealt[0], Slot(0, 0));
    game.Wait(0.5f);

    EXPECT_TRUE(lesson->HasEnded());
    EXPECT_FALSE(level->InFTUE());
    EXPECT_TRUE(NothingLit(taken));
    game.Wait(1);
    // By now other boxes have come to the two slots, and they must not inherit the light.
    EXPECT_TRUE(NothingLit({BoxAt(0, 0), BoxAt(1, 0)}));
    EXPECT_FALSE(Passed("control"));
    EXPECT_TRUE(CanPickUp(dealt[1]));

    GameEventHandler::Invoke(CW_LevelControllerEventCode::OnWinLevel);
    EXPECT_TRUE(Passed("control"));
    EXPECT_FALSE(Shows("Lesson/Canvas"));
}

TEST_F(ControlFTUETest, TheHandSlidesFromTheShapeToTheSlotAndStartsOverEveryThreeSeconds) {
    // Steps up to the very frame in which the hint starts, so the moments below are measured from
    // it; a fixed wait would shift them all.
    while (!lesson->HasStarted()) {
        game.Step();
    }
    const Ref<RectTransform> container = levelObject->Find("Lesson/Canvas/HandContainer")->GetRectTransform();
    const Ref<Image> picture = levelObject->Find("Lesson/Canvas/HandContainer/Hand")->GetComponent<Image>();
    // Turns a world point into canvas units by way of the main camera, so it can be compared with
    // the hand's anchored position.
    const auto anchorOf = [&](Vector3 world) {
        return lesson->ViewportToAnchorPosition(Vector2(Camera::Main()->WorldToViewportPoint(world)));
    };
    const Vector2 shape = anchorOf(lesson->CurrentForcedDrone()->TrayPos());
    const Vector2 slot = anchorOf(Slot(0, 0)->GetTransform()->Position());
    // The checks below allow one unit of error, which tells the two places apart only if they lie
    // well away from each other.
    ASSERT_GT(glm::distance(shape, slot), 100);

    // Seconds into the hint: tilting over the shape, straightening over the slot, faded out there, and the
    // same again one loop later.
    struct Moment {
        float at;
        Vector2 where;
        float alpha;
    };
    float elapsed = 0;
    for (const auto& [at, where, alpha] :
         {Moment{0.25f, shape, 1}, Moment{1.75f, slot, 1}, Moment{2.75f, slot, 0}, Moment{3.25f, shape, 1},
          Moment{4.75f, slot, 1}}) {
        // The moments count from the start of the hint, so only the difference is waited, such as
        // 1.75 - 0.25 = 1.5 seconds. They must stay in rising order.
        game.Wait(at - elapsed);
        elapsed = at;
        EXPECT_LT(glm::distance(container->AnchoredPosition(), where), 1) << "at " << at << " s";
        EXPECT_FLOAT_EQ(picture->GetColor().a, alpha) << "at " << at << " s";
    }
}
