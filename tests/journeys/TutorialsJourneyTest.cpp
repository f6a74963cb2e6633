#include <gtest/gtest.h>

#include "core/persistence/PPrefVariables.h"
#include "engine/content/Content.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "host/window/PlayArea.h"
#include "playtest/Driver.h"
#include "puzzle/board/BoardSlot.h"
#include "puzzle/drones/DroneGroup.h"
#include "puzzle/level/Board.h"
#include "puzzle/level/CW_LevelController.h"
#include "puzzle/tutorials/ControlFTUE.h"

using namespace Engine;
using namespace Carrowind;
using namespace Playtest;

namespace {

Ref<ControlFTUE> Lesson() {
    const std::vector<Ref<ControlFTUE>> found = FindAllOfType<ControlFTUE>();
    return found.empty() ? nullptr : found.front();
}

Vector2 ScreenOf(Vector3 world) {
    return Vector2(Camera::Main()->WorldToScreenPoint(world));
}

/// Drags the shape by pointer until its anchor drone hangs over the slot, as a player corrects by eye.
void DragOnto(Driver& driver, Ref<DroneGroup> group, Ref<BoardSlot> slot) {
    const PlayArea area = PlayArea::Within(Screen::defaultSize);
    Vector2 pointer = ScreenOf(group->TrayPos());
    driver.Press(area.ToWindow(pointer));
    driver.Step(20);
    for (int attempt = 0; attempt < 6; ++attempt) {
        const Vector3 anchor = group->AnchorDronePos();
        const Vector3 target = slot->GetTransform()->Position();
        pointer += ScreenOf({target.x, anchor.y, target.z}) - ScreenOf(anchor);
        driver.MoveTo(area.ToWindow(pointer), 6);
    }
    driver.Release();
}

}  // namespace

TEST(Tutorials, TheControlLessonIsDrivenByPointerAndRunsUntilItsLevelIsWon) {
    Driver driver;
    driver.Wait(3);
    const Ref<ControlFTUE> lesson = Lesson();
    ASSERT_TRUE(lesson);
    const Ref<CW_LevelController> level = lesson->GetObject()->Parent()->GetComponent<CW_LevelController>();
    ASSERT_TRUE(lesson->HasStarted());
    EXPECT_TRUE(level->InFTUE());
    EXPECT_TRUE(lesson->GetFTUECanvas()->GetObject()->IsActiveInHierarchy());

    DragOnto(driver, lesson->CurrentForcedDrone(), lesson->CurrentForcedSlot());
    driver.Wait(0.5);
    EXPECT_TRUE(lesson->HasEnded());
    EXPECT_FALSE(level->InFTUE());
    EXPECT_FALSE(Content::Load<PPrefBoolVariable>("tutorials/control-passed")->GetValue());

    // Not yet passed: the lesson comes back with the level.
    driver.Relaunch();
    driver.Wait(3);
    ASSERT_TRUE(Lesson());
    EXPECT_TRUE(Lesson()->HasStarted());
    EXPECT_EQ(driver.ErrorCount(), 0);
}

TEST(Tutorials, APassedLessonNeverComesBackAfterARelaunch) {
    Driver driver;
    driver.Wait(3);
    Content::Load<PPrefBoolVariable>("tutorials/control-passed")->SetValue(true);
    driver.Relaunch();
    driver.Wait(3);

    const Ref<ControlFTUE> lesson = Lesson();
    ASSERT_TRUE(lesson);
    EXPECT_FALSE(lesson->HasStarted()) << FindAllOfType<ControlFTUE>().size() << " " << FindAllOfType<CW_LevelController>().size();
    EXPECT_FALSE(lesson->GetFTUECanvas()->GetObject()->IsActiveInHierarchy());
    EXPECT_FALSE(lesson->GetObject()->Parent()->GetComponent<CW_LevelController>()->InFTUE());
    EXPECT_TRUE(Camera::Main()->Stack().empty());
    EXPECT_EQ(driver.ErrorCount(), 0);
}

TEST(Tutorials, Scratch) {
    Driver driver;
    driver.Wait(3);
    const Ref<ControlFTUE> lesson = Lesson();
    const Ref<CW_LevelController> level = lesson->GetObject()->Parent()->GetComponent<CW_LevelController>();
    auto group = lesson->CurrentForcedDrone();
    auto slot = lesson->CurrentForcedSlot();
    fprintf(stderr, "ready board=%d group=%d\n", int(level->GetBoard()->IsBoardReady()), int(group->IsDroneReady()));
    const PlayArea area = PlayArea::Within(Screen::defaultSize);
    Vector2 pointer = ScreenOf(group->TrayPos());
    driver.Press(area.ToWindow(pointer));
    driver.Step(20);
    fprintf(stderr, "selected=%d\n", int(level->SelectedDroneGroup() == group));
    for (int attempt = 0; attempt < 6; ++attempt) {
        const Vector3 anchor = group->AnchorDronePos();
        const Vector3 target = slot->GetTransform()->Position();
        fprintf(stderr, "anchor %f %f %f target %f %f %f\n", anchor.x, anchor.y, anchor.z, target.x, target.y, target.z);
        pointer += ScreenOf({target.x, anchor.y, target.z}) - ScreenOf(anchor);
        driver.MoveTo(area.ToWindow(pointer), 6);
    }
    driver.Release();
    fprintf(stderr, "after: selected=%d ended=%d\n", int(bool(level->SelectedDroneGroup())), int(lesson->HasEnded()));
}
