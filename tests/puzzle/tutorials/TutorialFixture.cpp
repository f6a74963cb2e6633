/*
 * Builds a level from the real template with a test's own board, goals, shapes and lessons, and
 * plays it through the pointer. The constructor sets up camera, screen and listener first, so that
 * the shapes of the first deal are already collected in dealt. Spawn then writes the level's
 * template and fills levelObject and level, which Slot, Shows, Lesson and CanPickUp rely on; call
 * it before them. Positions in the world become pointer positions through ScreenOf.
 */
#include "puzzle/tutorials/TutorialFixture.h"

#include <array>

#include "core/events/GameEventHandler.h"
#include "core/persistence/PPrefVariables.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "puzzle/PuzzleEventCodes.h"
#include "puzzle/board/BoardSlot.h"
#include "puzzle/drones/DroneGroup.h"
#include "puzzle/level/Board.h"
#include "puzzle/level/CW_LevelController.h"
#include "puzzle/level/ShownLevel.h"

using namespace Engine;
using namespace Carrowind;
using Quenloft::Events::GameEventHandler;

namespace {

/// Moves of the pointer that bring a dragged shape over its slot, each correcting by what is seen.
constexpr int aimSteps = 6;

}  // namespace

TutorialFixture::TutorialFixture() {
    game.Spawn("{from: main/camera}");
    screen = game.Spawn("{from: hud/level-screen}");
    listener = game.Spawn("{name: Listener}");
    // Each deal is appended and nothing is removed, so dealt.front() stays the first shape ever
    // dealt and dealt.back() is the newest. A payload without a list of groups at index 0 is
    // passed over.
    GameEventHandler::AddActionEvent(
        TrayEventCode::OnSpawnDrone,
        GameEventHandler::ParamListener(listener, [this](const Payload& payload) {
            if (const auto groups = payload.TryGet<std::vector<Ref<DroneGroup>>>(0)) {
                dealt.insert(dealt.end(), groups->begin(), groups->end());
            }
        }));
    // The screen is laid out before any level starts, as in the game.
    game.Step();
}

// Each part of the drawn level lands inside brackets that are already open: rows of "R R", "B B"
// become stages: [["R R", "B B"]], one stage of two rows. The parts must therefore be YAML flow
// text without the outer brackets.
void TutorialFixture::Spawn(const Level& drawn) {
    std::string yaml = R"(
from: levels/level
overrides:
  Board:
    components:
      - Board: {layout: {stages: [[)" +
                       drawn.rows + R"(]]}}
      - BoxController: {boxStages: [{colorInStage: [)" +
                       drawn.colours + R"(]}]}
  Lanes:
    components:
      - GoalController: {goalStages: [{)" +
                       drawn.goals + R"(}]}
  Tray: {components: [Tray: {initShapes: [)" +
                       drawn.shapes + R"(]}]}
children:
)";
    // Every lesson becomes one list item under children, so the two-space indent and the dash
    // belong to the YAML.
    for (const std::string& lesson : drawn.lessons) {
        yaml += "  - " + lesson + "\n";
    }
    game.Write("templates/levels/lesson.yaml", yaml);
    levelObject = game.Spawn("{from: levels/lesson}");
    level = levelObject->GetComponent<CW_LevelController>();
}

// The stored number lags behind the shown one by shownLevelOffset; level 7 is stored as 5, for
// example. Set it before Spawn, so that the level starts with it.
void TutorialFixture::SetShownLevel(int shown) {
    Content::Load<PPrefIntVariable>("progress/achieved-level")->SetValue(shown - shownLevelOffset);
}

bool TutorialFixture::Passed(std::string_view name) {
    return Content::Load<PPrefBoolVariable>(fmt::format("tutorials/{}-passed", name))->GetValue();
}

void TutorialFixture::SetPassed(std::string_view name) {
    Content::Load<PPrefBoolVariable>(fmt::format("tutorials/{}-passed", name))->SetValue(true);
}

// The grid is indexed by x first, then y.
Ref<BoardSlot> TutorialFixture::Slot(int x, int y) const {
    return levelObject->GetComponentInChildren<Board>()->Grid()[x][y];
}

bool TutorialFixture::IsLit(Ref<SceneObject> object) {
    return object->Layer() == Layers::Find("FTUE");
}

// An object also counts as hidden when one above it is switched off. The path must lead to an
// existing object.
bool TutorialFixture::Shows(std::string_view path) const {
    return levelObject->Find(path)->IsActiveInHierarchy();
}

Vector2 TutorialFixture::ScreenOf(Vector3 world) {
    return Vector2(Camera::Main()->WorldToScreenPoint(world));
}

// The row's corners are used directly as screen points, without the camera. Corners at (100, 40)
// and (240, 180) give a tap at (170, 110).
void TutorialFixture::TapButton(std::string_view name) {
    const std::array<Vector3, 4> corners =
        screen->Find(fmt::format("PowerUps/{}", name))->GetRectTransform()->WorldCorners();
    game.Tap(Vector2(corners[0] + corners[2]) / 2.0f);
}

void TutorialFixture::Drag(Ref<DroneGroup> group, Ref<BoardSlot> slot) {
    Vector2 pointer = ScreenOf(group->TrayPos());
    game.Press(pointer);
    game.Step(20);
    // The level finds the slot along the camera's view from the shape's anchor drone, so the player aims by
    // where the two show on the screen, not by what lies straight below the lifted shape.
    for (int step = 0; step < aimSteps; ++step) {
        // Moves the pointer by the gap still seen: with the slot at (300, 500) and the anchor
        // drone at (290, 470) it goes 10 right and 30 up. Measuring again each time means the
        // shape's offset from the pointer need not be known.
        pointer += ScreenOf(slot->GetTransform()->Position()) - ScreenOf(group->AnchorDronePos());
        game.MoveTo(pointer, 6);
    }
    game.Release();
}

bool TutorialFixture::CanPickUp(Ref<DroneGroup> group) {
    game.Press(ScreenOf(group->TrayPos()));
    // The selection is read while the pointer is still down, since letting go ends the hold on the
    // shape.
    const bool taken = level->SelectedDroneGroup() == group;
    game.Release();
    return taken;
}
