// The board's set-up, its drops and refills, and the stage change. Its level checks are in BoardChecks.cpp
// and its blasts in BoardClearing.cpp.

#include "puzzle/level/Board.h"

#include <algorithm>
#include <string>

#include "core/events/GameEventHandler.h"
#include "engine/base/Log.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Type.h"
#include "engine/routines/Wait.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/controls/Button.h"
#include "puzzle/PuzzleEventCodes.h"
#include "puzzle/board/BoardSlot.h"
#include "puzzle/board/Box.h"
#include "puzzle/drones/Drone.h"
#include "puzzle/goals/Dock.h"
#include "puzzle/goals/GoalController.h"
#include "puzzle/level/BoxPooling.h"
#include "puzzle/level/PickUpHandler.h"
#include "puzzle/tray/Tray.h"
#include "puzzle/ui/PowerUpButtonUI.h"
#include "puzzle/ui/UIManager.h"
#include "shell/audio/SoundManager.h"

using namespace Engine;
using Quenloft::Events::GameEventHandler;
using VantorGames::Template::SoundManager;

namespace Carrowind {
namespace {

// How long the drones rise before they grab. The refill delay starts when this ends, so the
// columns close up 0.5 + 0.5 = 1 second after the drop.
constexpr float liftSeconds = 0.5f;

/// The power-up buttons of the screen over the level take taps, or not.
void SwitchPowerUpButtons(bool on) {
    const Ref<UIManager> screen = UIManager::Instance();
    if (!screen) {
        return;
    }
    // Hidden buttons are switched too, so that one shown later does not come up in the wrong
    // state.
    for (const Ref<PowerUpButtonUI> button :
         screen->GetComponentsInChildren<PowerUpButtonUI>(Search::IncludeInactive)) {
        button->PowerUpButton()->SetInteractable(on);
    }
}

}  // namespace

// For four tiles of size 1 the middles lie at -1.5, -0.5, 0.5 and 1.5; for five, index 2 lies at
// 0. The casts keep count / 2 from being cut to a whole number.
float Board::Centred(int index, int count, float tile) {
    return (static_cast<float>(index) + 0.5f - static_cast<float>(count) / 2) * tile;
}

void Board::Describe(Type<Board>& type) {
    type.Field("TileSize", &Board::tileSize);
    type.Field("Width", &Board::width);
    type.Field("Length", &Board::length);
    type.Field("goalDict", &Board::goalDict);
    type.Field("grid", &Board::grid);
    type.Field("columns", &Board::columns);
    type.Field("layout", &Board::layout);
    type.Field("boxController", &Board::boxController);
    type.Field("goalController", &Board::goalController);
    type.Field("dock", &Board::dock);
    type.Field("tray", &Board::tray);
    type.Field("slotContainer", &Board::slotContainer);
    type.Field("isBoardReady", &Board::isBoardReady);
    type.Field("rocketPrefab", &Board::rocketPrefab);
    type.Field("bombPrefab", &Board::bombPrefab);
    type.Field("dynamitePrefab", &Board::dynamitePrefab);
    type.Check(&Board::CheckLevel);
}

bool Board::HasSlot(Vector2Int cell) const {
    if (!layout.Empty()) {
        if (cell.x < 0 || cell.x >= layout.Width() || cell.y < 0 || cell.y >= layout.Length()) {
            return false;
        }
        // The first stage alone decides, just as BuildFromLayout leaves out slots by that stage's
        // holes. The answer is therefore the same before and after the board is built.
        return !layout.StageCells(0)[static_cast<size_t>(cell.x)][static_cast<size_t>(cell.y)].hole;
    }
    const Ref<BoardSlot> slot = grid[cell.x][cell.y];
    return slot && !slot->IsRemoved();
}

void Board::OnWake() {
    BuildFromLayout();
    boxController->Init();
    goalController->Init();
    dock->Init();
    // Subscribing after the controllers' Init still catches the first OnCompleteInitGoal, as
    // GoalController raises it from a task that waits a second first.
    Subscribe(true);
}

void Board::OnDestroy() {
    Subscribe(false);
    // SetUp and FinishStageChange may still be waiting, and both use members of this board when
    // they go on.
    StopAllRoutines();
}

void Board::Subscribe(bool on) {
    // One path for adding and removing keeps the two sets of listeners equal. The listener is
    // `auto` because those with and without parameters have different types.
    const auto toggle = [on](EnumValue code, auto listener) {
        if (on) {
            GameEventHandler::AddActionEvent(code, listener);
        } else {
            GameEventHandler::RemoveActionEvent(code, listener);
        }
    };
    toggle(GoalControllerEventCode::OnCompleteInitGoal,
           GameEventHandler::Listener{this, &Board::EnableBoard});
    toggle(DroneGroupEventCode::OnAnimateGrab,
           GameEventHandler::ParamListener{this, &Board::HandleMoveDroneToTarget});
    // These events close the board to drops. After a stage change it opens again through
    // EnableBoard, once the new trucks have settled.
    for (const auto code : {CW_LevelControllerEventCode::OnWinLevel, CW_LevelControllerEventCode::OnLoseLevel,
                            CW_LevelControllerEventCode::OnDisableLevel}) {
        toggle(code, GameEventHandler::Listener{this, &Board::DisableBoard});
    }
    toggle(UIEventCode::OnClickPowerUpButton,
           GameEventHandler::ParamListener{this, &Board::HandleOnUsePowerUp});
}

// Turns the drawn layout into slots, grid and columns, replacing what they held. Without a drawn
// layout it leaves the authored grid, columns and size as they are.
void Board::BuildFromLayout() {
    if (layout.Empty()) {
        return;
    }
    width = layout.Width();
    length = layout.Length();
    // Slots wake with their presets in place, so they are made under a container that is switched off.
    const bool wasActive = slotContainer->GetObject()->IsActive();
    slotContainer->GetObject()->SetActive(false);
    const auto makeSlot = [this](Ref<BoardSlot> prefab, int x, int y, std::vector<InitBoxDataStage> stages) {
        const Ref<BoardSlot> slot = Instantiate(prefab, {.parent = slotContainer->GetObject()});
        slot->GetObject()->SetName("Slot " + std::to_string(x) + "," + std::to_string(y));
        slot->GetTransform()->SetLocalPosition(
            Vector3(Centred(x, width, tileSize.x), 0, Centred(y, length, tileSize.z)));
        slot->Prepare(Vector2Int(x, y), std::move(stages));
        return slot;
    };

    // Indexed [stage][x][y]. It is filled completely before cellAt hands out references into it,
    // and must not grow while they are in use.
    std::vector<std::vector<std::vector<BoardLayout::Cell>>> cells;
    cells.reserve(static_cast<size_t>(layout.StageCount()));
    for (int stage = 0; stage < layout.StageCount(); ++stage) {
        cells.push_back(layout.StageCells(stage));
    }
    const auto cellAt = [&cells](int stage, int x, int y) -> const BoardLayout::Cell& {
        return cells[static_cast<size_t>(stage)][static_cast<size_t>(x)][static_cast<size_t>(y)];
    };

    grid = {};
    for (int x = 0; x < width; ++x) {
        CustomList<Ref<BoardSlot>> gridColumn;
        for (int y = 0; y < length; ++y) {
            // A hole still takes up an entry, so that grid[x][y] keeps matching the cell's
            // coordinates. Holes drawn in later stages are not looked at here.
            if (cellAt(0, x, y).hole) {
                gridColumn.Add(nullptr);
                continue;
            }
            // One entry for each stage, filled or not, so that the index is the stage number. With
            // three stages and a preset in the last alone, the lists hold 0, 0 and 1 boxes.
            std::vector<InitBoxDataStage> stages(static_cast<size_t>(layout.StageCount()));
            for (int stage = 0; stage < layout.StageCount(); ++stage) {
                const BoardLayout::Cell& cell = cellAt(stage, x, y);
                if (cell.preset) {
                    stages[static_cast<size_t>(stage)].InitBoxDatas.push_back(cell.box);
                }
            }
            gridColumn.Add(makeSlot(layout.slotPrefab, x, y, std::move(stages)));
        }
        grid.Add(gridColumn);
    }

    // Each line of cells along the flow is a column, its front where the boxes go and its spawn point one
    // cell beyond its far end.
    columns.clear();
    for (const BoardLayout::Line& line : layout.Lines()) {
        std::vector<Ref<BoardSlot>> columnSlots;
        for (const Vector2Int& cell : line.cells) {
            // Holes are left out, so the slots on both sides of a hole follow each other directly
            // in the column.
            if (const Ref<BoardSlot> slot = grid[cell.x][cell.y]) {
                columnSlots.push_back(slot);
            }
        }
        // The spawn point queues no presets of its own.
        std::vector<InitBoxDataStage> noPresets(static_cast<size_t>(layout.StageCount()));
        // The spawn slot goes to the column but not into the grid. Centred also works for an index
        // outside the board: with a length of 4 and tiles of 0.5, y = 4 gives 1.25, one tile
        // beyond y = 3 at 0.75.
        columns.emplace_back(
            columnSlots, makeSlot(layout.spawnPointPrefab, line.spawn.x, line.spawn.y, std::move(noPresets)),
            boxController, goalDict);
    }
    // Restores the earlier state instead of switching on, so a container that was off stays off.
    slotContainer->GetObject()->SetActive(wasActive);
}

void Board::Init() {
    StartRoutine(SetUp());
}

Routine Board::SetUp() {
    // The columns are not set up until the box pool exists.
    co_await Until([] { return bool(BoxPooling::Instance()); });
    for (Column& column : columns) {
        column.Init();
    }
    // The tray is dealt with the front trucks in view, so it waits until at least one lane has a
    // truck.
    co_await Until([this] { return !goalController->CurrentGoal().empty(); });
    tray->Init(grid, goalController->CurrentGoal(), boxController->ColorInStage(), boxController->Storage());
    FixBoardSize();
}

void Board::FixBoardSize() {
    // The tray keeps the height that its template gives it: the first shapes have already been dealt onto
    // it, and a shape that goes back must rest where they landed.
    const Ref<Transform> trayPlace = tray->GetTransform();
    // Local x and z are set here, whereas the slot container, dock and truck lanes below get world
    // positions.
    trayPlace->SetLocalPosition(Vector3(0, trayPlace->LocalPosition().y, -7));
    slotContainer->SetPosition(Vector3(0, 0, -1));
    dock->GetTransform()->SetPosition(Vector3(0, 0, 4.5f));
    goalController->GetTransform()->SetPosition(Vector3(0, 0, 8));
    // A drawn board gets the same places again from the same formula. An authored one, which
    // BuildFromLayout passes over, is centred here.
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < length; ++y) {
            if (const Ref<BoardSlot> slot = grid[x][y]) {
                slot->GetTransform()->SetLocalPosition(
                    Vector3(Centred(x, width, tileSize.x), 0, Centred(y, length, tileSize.z)));
            }
        }
    }
}

Vector3 Board::CellOrigin() const {
    return slotContainer->Position();
}

void Board::FillBoard(float delay) {
    CallAfter(this, delay, [this] { FillNow(); });
}

void Board::FillNow() {
    // Read when the delay is over, not when FillBoard was called, and used for the columns and the
    // tray alike, so both work with the same front trucks.
    const GoalController::GoalList currentGoal = goalController->CurrentGoal();
    for (Column& column : columns) {
        column.Fill(currentGoal);
    }
    // A tray left empty by a deal that found nothing to deal deals again on the new boxes.
    tray->HandleOnRefill(grid, currentGoal, boxController->ColorInStage(), boxController->Storage());
}

void Board::HandleMoveDroneToTarget(const Payload& parameters) {
    // A grab that arrives before the trucks have settled, or after the level was won, lost or
    // disabled, is dropped without a log entry.
    if (!isBoardReady) {
        return;
    }
    const auto drones = parameters.TryGet<std::vector<Ref<Drone>>>(0);
    if (!drones) {
        Log::Error("Invalid drones in HandleMoveDroneToTarget in Board");
        return;
    }
    const Ref<DroneGroup> group = parameters.TryGet<DroneGroup>(1);
    if (!group) {
        Log::Error("Invalid droneGroup in HandleMoveDroneToTarget in Board");
        return;
    }
    // The tray reacts at once, while the drones grab their boxes later, at the end of the lift
    // that TakeBoxes starts.
    tray->HandleOnGrab(grid, goalController->CurrentGoal(), boxController->ColorInStage(),
                       boxController->Storage());
    TakeBoxes(*drones, group);
}

void Board::TakeBoxes(const std::vector<Ref<Drone>>& drones, Ref<DroneGroup> group) {
    // The callback holds its own copy of the drone list, because it runs half a second after the
    // caller's reference may have ended. It grabs first, then loosens chains, schedules the refill
    // and docks the drones; the group goes last and is tested again, as it may be gone by then.
    Tweens::MoveY(group->GetTransform(), tileSize.y, liftSeconds)
        .SetEase(Ease::OutFlash)
        .OnComplete({this, [this, drones, group] {
                         SoundManager::TryPlaySFX(SFX::DroneFly);
                         for (const Ref<Drone> drone : drones) {
                             drone->AnimateGrab();
                         }
                         Unchain(drones);
                         FillBoard(refillSeconds);
                         dock->AddDroneToDock(drones);
                         if (group) {
                             group->SelfDestroy();
                         }
                     }});
}

// Works in two passes: it gathers the chained boxes beside the taken ones, then loosens them. The
// chain tests therefore all see the state before this drop took effect.
void Board::Unchain(const std::vector<Ref<Drone>>& drones) {
    std::vector<Ref<Box>> loosened;
    for (const Ref<Drone> drone : drones) {
        const Ref<Box> held = drone->HoldingBox();
        if (!held) {
            continue;
        }
        // The taken box still tells which cell it came from; its four direct neighbours are
        // tested, not the diagonal ones.
        const Vector2Int place = held->SlotIndex();
        const Vector2Int neighbours[] = {
            {place.x - 1, place.y}, {place.x, place.y - 1}, {place.x, place.y + 1}, {place.x + 1, place.y}};
        for (const Vector2Int& at : neighbours) {
            const Ref<BoardSlot> slot = grid[at.x][at.y];
            const Ref<Box> box = slot ? slot->BoxOnSlot() : nullptr;
            // A box beside two taken ones is listed once and so loses one layer. With boxes taken
            // at (1,1) and (1,3), the chained box at (1,2) is found twice but added once.
            if (box && box->IsChained() && std::ranges::find(loosened, box) == loosened.end()) {
                loosened.push_back(box);
            }
        }
    }
    for (const Ref<Box> box : loosened) {
        box->RemoveChainLayer(0);
    }
}

// The finished stage is cleared before the new trucks are built. The length of that clearing then
// sets the dock's timing, the wait before the deal and the return value.
float Board::HandleOnUpdateStage(int currentStage) {
    for (int x = 0; x < grid.Count(); ++x) {
        for (int y = 0; y < grid[x].Count(); ++y) {
            if (const Ref<BoardSlot> slot = grid[x][y]) {
                slot->UpdateStage(currentStage);
            }
        }
    }
    // For the second stage currentStage is 1, so stage 0 is the one cleared.
    const float duration = HandleOnClearStage(currentStage - 1);
    // The colour list is passed as a shared pointer, so the colours that the goal controller
    // appends in the next call go into the same list.
    boxController->HandleOnUpdateStage(currentStage, goalController->FragileColor());
    goalController->HandleOnUpdateStage(currentStage);
    dock->HandleOnUpdateStage(duration);
    // The power-ups stay off until FinishStageChange switches them on, so that a tap cannot act on
    // a board that is being cleared.
    SwitchPowerUpButtons(false);
    StartRoutine(FinishStageChange(currentStage, duration));
    return duration;
}

Routine Board::FinishStageChange(int stage, float duration) {
    co_await Seconds(duration);
    SwitchPowerUpButtons(true);
    // The front trucks are read after the wait. They are those of the new stage, since its lanes
    // were filled before this routine started.
    tray->HandleOnUpdateStage(stage, grid, goalController->CurrentGoal(), boxController->ColorInStage(),
                              boxController->Storage());
}

// A payload whose first entry is not a power-up type is ignored.
void Board::HandleOnUsePowerUp(const Payload& parameters) {
    const std::optional<PowerUpType> type = parameters.TryGet<PowerUpType>(0);
    if (!type) {
        return;
    }
    switch (*type) {
        case PowerUpType::REFRESH:
            UsePowerUpRefresh();
            break;
        case PowerUpType::EXTRA_SLOT:
            UsePowerUpExtraSlot();
            break;
        case PowerUpType::PICK_UP:
            UsePowerUpPickUp();
            break;
        case PowerUpType::DYNAMITE:
            UsePowerUpDynamite();
            break;
    }
}

void Board::UsePowerUpRefresh() {
    tray->PowerUp_Refresh(grid, goalController->CurrentGoal(), boxController->ColorInStage(),
                          boxController->Storage());
}

void Board::UsePowerUpExtraSlot() {
    dock->PowerUp_ExtraSlot();
}

void Board::UsePowerUpPickUp() {
    // The handler gets the trucks at the front at the moment of the tap, as a list made for this
    // call.
    PickUpHandler::Instance()->HandleOnShowPickUp(this, goalController->CurrentGoal());
}

}  // namespace Carrowind
