#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/persistence/PPrefVariables.h"
#include "engine/content/Content.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "playtest/Driver.h"
#include "puzzle/board/BoardSlot.h"
#include "puzzle/board/Box.h"
#include "puzzle/drones/ColoredDrone.h"
#include "puzzle/drones/DroneGroup.h"
#include "puzzle/level/Board.h"
#include "puzzle/level/CW_LevelController.h"
#include "puzzle/tutorials/BoardHintFTUE.h"
#include "puzzle/tutorials/ControlFTUE.h"
#include "puzzle/tutorials/PowerUpFTUE.h"

using namespace Engine;
using namespace Carrowind;
using Playtest::Driver;

namespace {

using BoxTest = std::function<bool(const std::vector<Ref<Box>>&)>;

bool Passed(const std::string& lesson) {
    return Content::Load<PPrefBoolVariable>("tutorials/" + lesson + "-passed")->GetValue();
}

/// Every lesson now in the level that has started its hint.
int LessonsShowing() {
    int showing = 0;
    for (const Ref<BaseFTUE> lesson : FindAllOfType<BaseFTUE>()) {
        showing += lesson->GetFTUECanvas()->GetObject()->IsActiveInHierarchy() ? 1 : 0;
    }
    return showing;
}

Ref<CW_LevelController> Level() {
    return FindOfType<CW_LevelController>();
}

/// Relaunches on the level of that number as the player sees it.
void PlayLevel(Driver& driver, int shown) {
    Content::Load<PPrefIntVariable>("progress/achieved-level")->SetValue(shown - 2);
    driver.Relaunch();
    driver.Wait(3);
}

Vector2 WindowOf(const Driver& driver, Vector3 world) {
    return driver.area.ToWindow(Vector2(Camera::Main()->WorldToScreenPoint(world)));
}

/// Drags the shape by pointer until it shows over the slot, correcting by eye as a player does, and lets go.
void DragOnto(Driver& driver, Ref<DroneGroup> group, Ref<BoardSlot> slot) {
    Vector2 pointer = WindowOf(driver, group->TrayPos());
    driver.Press(pointer);
    driver.Step(20);
    for (int attempt = 0; attempt < 6; ++attempt) {
        pointer +=
            WindowOf(driver, slot->GetTransform()->Position()) - WindowOf(driver, group->AnchorDronePos());
        driver.MoveTo(pointer, 6);
    }
    driver.Release();
    driver.Wait(1.5);
}

/// The shapes resting in the tray, ready to be taken.
std::vector<Ref<DroneGroup>> TrayShapes() {
    std::vector<Ref<DroneGroup>> shapes;
    for (const Ref<DroneGroup> group : FindAllOfType<DroneGroup>()) {
        // A shape rests a little above its tray place; a taken one is elsewhere across the yard.
        const Vector3 apart = group->GetTransform()->Position() - group->TrayPos();
        if (group->IsDroneReady() && std::abs(apart.x) + std::abs(apart.z) < 0.01f) {
            shapes.push_back(group);
        }
    }
    return shapes;
}

/// Drags the first shape that `shapeTest` allows onto the first slot where it takes boxes that pass
/// `boxTest`. False when there is no such move.
bool MakeMove(Driver& driver, const std::function<bool(Ref<DroneGroup>)>& shapeTest, const BoxTest& boxTest) {
    const Ref<Board> board = FindOfType<Board>();
    for (const Ref<DroneGroup> group : TrayShapes()) {
        if (!shapeTest(group)) {
            continue;
        }
        const auto& grid = board->Grid();
        for (int x = 0; x < grid.Count(); ++x) {
            for (int y = 0; y < grid[x].Count(); ++y) {
                std::vector<Ref<Box>> found;
                if (grid[x][y] && group->CheckSlot(grid[x][y], grid, found) && boxTest(found)) {
                    DragOnto(driver, group, grid[x][y]);
                    return true;
                }
            }
        }
    }
    return false;
}

bool AnyShape(Ref<DroneGroup>) {
    return true;
}

bool AnyBoxes(const std::vector<Ref<Box>>&) {
    return true;
}

bool HasColouredDrone(Ref<DroneGroup> group) {
    for (const DroneInfo& drone : group->Drones()) {
        if (drone.Drone.As<ColoredDrone>()) {
            return true;
        }
    }
    return false;
}

/// Whether one of the boxes stands beside a box held by its last chain.
bool FreesAChain(const std::vector<Ref<Box>>& boxes) {
    const auto& grid = FindOfType<Board>()->Grid();
    for (int x = 0; x < grid.Count(); ++x) {
        for (int y = 0; y < grid[x].Count(); ++y) {
            const Ref<Box> box = grid[x][y] ? grid[x][y]->BoxOnSlot() : nullptr;
            if (!box || box->ChainLayer() != 1) {
                continue;
            }
            for (const Ref<Box> taken : boxes) {
                const Vector3 apart = taken->GetTransform()->Position() - box->GetTransform()->Position();
                if (std::abs(apart.x) + std::abs(apart.z) < 1.5f) {
                    return true;
                }
            }
        }
    }
    return false;
}

bool TakesAFragileBox(const std::vector<Ref<Box>>& boxes) {
    return std::ranges::any_of(boxes, [](Ref<Box> box) { return box->BoxType() == BoxType::FRAGILE; });
}

/// Taps somewhere on the board, away from the tray and the buttons.
void TapBoard(Driver& driver) {
    driver.Tap(WindowOf(driver, FindOfType<Board>()->Grid()[0][0]->GetTransform()->Position()));
    driver.Wait(0.5);
}

/// Taps the first box that no chain holds, as the pick-up asks.
void TapFreeBox(Driver& driver) {
    const auto& grid = FindOfType<Board>()->Grid();
    for (int x = 0; x < grid.Count(); ++x) {
        for (int y = 0; y < grid[x].Count(); ++y) {
            const Ref<Box> box = grid[x][y] ? grid[x][y]->BoxOnSlot() : nullptr;
            if (box && !box->IsChained()) {
                driver.Tap(WindowOf(driver, grid[x][y]->GetTransform()->Position()));
                driver.Wait(2);
                return;
            }
        }
    }
}

/// Plays on with any moves until the lesson is passed.
void PlayUntilPassed(Driver& driver, const std::string& lesson) {
    for (int move = 0; move < 40 && !Passed(lesson); ++move) {
        if (!MakeMove(driver, AnyShape, AnyBoxes)) {
            driver.Wait(1);
        }
    }
}

}  // namespace

TEST(Tutorials, EachOfTheSevenIsShownOnceAndNeverAgain) {
    Driver driver;
    driver.Wait(3);

    // Level 1: the drag, shown by the hand until the first grab, passed when the level is won.
    const Ref<ControlFTUE> control = FindOfType<ControlFTUE>();
    ASSERT_TRUE(control && control->HasStarted());
    EXPECT_TRUE(Level()->InFTUE());
    DragOnto(driver, control->CurrentForcedDrone(), control->CurrentForcedSlot());
    EXPECT_TRUE(control->HasEnded());
    EXPECT_FALSE(Level()->InFTUE());
    EXPECT_FALSE(Passed("control"));
    PlayUntilPassed(driver, "control");
    EXPECT_TRUE(Passed("control"));

    // Level 2: the refresh, which holds the board until the player asks for a new tray.
    PlayLevel(driver, 2);
    EXPECT_EQ(LessonsShowing(), 1);
    EXPECT_TRUE(Level()->InFTUE());
    driver.Tap("RefreshButton");
    driver.Wait(1.5);
    EXPECT_TRUE(Passed("refresh"));
    EXPECT_FALSE(Level()->InFTUE());

    // Level 3: the chains' hint goes at the first tap, and the lesson is passed when a chain comes loose.
    PlayLevel(driver, 3);
    EXPECT_EQ(LessonsShowing(), 1);
    TapBoard(driver);
    EXPECT_TRUE(FindOfType<BoardHintFTUE>()->HasEnded());
    EXPECT_FALSE(Level()->InFTUE());
    for (int move = 0; move < 6 && !Passed("chained-box"); ++move) {
        MakeMove(driver, AnyShape, FreesAChain) || MakeMove(driver, AnyShape, AnyBoxes);
    }
    EXPECT_TRUE(Passed("chained-box"));

    // Level 4: a coloured drone's first grab.
    PlayLevel(driver, 4);
    EXPECT_EQ(LessonsShowing(), 1);
    TapBoard(driver);
    EXPECT_FALSE(Level()->InFTUE());
    for (int move = 0; move < 6 && !Passed("colored-drone"); ++move) {
        MakeMove(driver, HasColouredDrone, AnyBoxes) || MakeMove(driver, AnyShape, AnyBoxes);
    }
    EXPECT_TRUE(Passed("colored-drone"));

    // Level 5: the extra slot's button.
    PlayLevel(driver, 5);
    EXPECT_EQ(LessonsShowing(), 1);
    EXPECT_TRUE(Level()->InFTUE());
    driver.Tap("ExtraSlotButton");
    driver.Wait(1);
    EXPECT_TRUE(Passed("extra-slot"));
    EXPECT_FALSE(Level()->InFTUE());

    // Level 6: the first fragile box taken.
    PlayLevel(driver, 6);
    EXPECT_EQ(LessonsShowing(), 1);
    TapBoard(driver);
    for (int move = 0; move < 6 && !Passed("fragile-box"); ++move) {
        MakeMove(driver, AnyShape, TakesAFragileBox) || MakeMove(driver, AnyShape, AnyBoxes);
    }
    EXPECT_TRUE(Passed("fragile-box"));

    // Level 7: the pick-up's press passes it; the board stays held until a box is picked.
    PlayLevel(driver, 7);
    EXPECT_EQ(LessonsShowing(), 1);
    driver.Tap("PickUpButton");
    EXPECT_TRUE(Passed("pick-up"));
    EXPECT_TRUE(Level()->InFTUE());
    TapFreeBox(driver);
    EXPECT_FALSE(Level()->InFTUE());

    // None of them comes back on its level, after a relaunch each time.
    for (int shown : {1, 2, 3, 4, 5, 6, 7}) {
        PlayLevel(driver, shown);
        EXPECT_EQ(LessonsShowing(), 0) << "level " << shown;
        EXPECT_FALSE(Level()->InFTUE()) << "level " << shown;
        EXPECT_TRUE(Camera::Main()->Stack().empty()) << "level " << shown;
        ASSERT_FALSE(TrayShapes().empty()) << "level " << shown;
        const Ref<DroneGroup> shape = TrayShapes().front();
        driver.Press(WindowOf(driver, shape->TrayPos()));
        EXPECT_EQ(Level()->SelectedDroneGroup(), shape) << "level " << shown;
        driver.Release();
    }
    EXPECT_EQ(driver.ErrorCount(), 0);
}

TEST(Tutorials, ALessonLeftUnpassedComesBackWithItsLevel) {
    Driver driver;
    driver.Wait(3);
    const Ref<ControlFTUE> control = FindOfType<ControlFTUE>();
    DragOnto(driver, control->CurrentForcedDrone(), control->CurrentForcedSlot());
    ASSERT_TRUE(control->HasEnded());

    driver.Relaunch();
    driver.Wait(3);
    ASSERT_TRUE(FindOfType<ControlFTUE>());
    EXPECT_TRUE(FindOfType<ControlFTUE>()->HasStarted());
    EXPECT_TRUE(Level()->InFTUE());
    EXPECT_EQ(driver.ErrorCount(), 0);
}
