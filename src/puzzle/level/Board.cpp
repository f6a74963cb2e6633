#include "puzzle/level/Board.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "core/events/GameEventHandler.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Type.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/routines/Wait.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/controls/Button.h"
#include "puzzle/PuzzleEventCodes.h"
#include "puzzle/board/BoardSlot.h"
#include "puzzle/board/Box.h"
#include "puzzle/board/BoxController.h"
#include "puzzle/drones/Drone.h"
#include "puzzle/goals/Dock.h"
#include "puzzle/goals/GoalController.h"
#include "puzzle/level/BoxPooling.h"
#include "puzzle/level/FXPooling.h"
#include "puzzle/level/PickUpHandler.h"
#include "puzzle/tray/Tray.h"
#include "puzzle/ui/PowerUpButtonUI.h"
#include "puzzle/ui/UIManager.h"
#include "shell/audio/SoundManager.h"
#include "shell/haptics/HapticManager.h"

using namespace Engine;
using Quenloft::Events::GameEventHandler;
using VantorGames::Template::SoundManager;

namespace Carrowind {
namespace {

constexpr float liftSeconds = 0.5f;
constexpr float refillDelay = 0.5f;
constexpr float effectSeconds = 1;
constexpr int minBombs = 3;
constexpr int maxBombs = 5;
constexpr float bombStagger = 0.1f;
constexpr float bombDropHeight = 5;
constexpr float fallSeconds = 0.5f;
constexpr float rocketCellSeconds = 0.1f;
constexpr float dynamiteDropHeight = 2;
constexpr float dynamiteEffectDivisor = 2.5f;
/// The places of a truck, as the truck template has them.
constexpr int truckPlaces = 3;

/// Slot spacing puts the middle of the board at the board's origin: (index + 0.5 - count / 2) tiles.
float Centred(int index, int count, float tile) {
    return (static_cast<float>(index) + 0.5f - static_cast<float>(count) / 2) * tile;
}

void PlaySound(SFX sound) {
    if (const Ref<SoundManager> sounds = SoundManager::Instance()) {
        sounds->PlaySFX(sound, 1);
    }
}

void PlayFlash(HapticTypes type) {
    if (const Ref<HapticManager> haptics = HapticManager::Instance()) {
        haptics->PlayFlashHaptic(type);
    }
}

/// The power-up buttons of the screen over the level take taps, or not.
void SwitchPowerUpButtons(bool on) {
    const Ref<UIManager> screen = UIManager::Instance();
    if (!screen) {
        return;
    }
    for (const Ref<PowerUpButtonUI> button :
         screen->GetComponentsInChildren<PowerUpButtonUI>(Search::IncludeInactive)) {
        button->PowerUpButton()->SetInteractable(on);
    }
}

/// The effect plays at `position` now, scaled, and goes back to its pool a second later at scale 1.
void PlayEffect(Ref<Object> owner, FXPooling::FX type, Vector3 position, float scale) {
    const Ref<FXPooling> effects = FXPooling::Instance();
    const Ref<ParticleSystem> effect = effects ? effects->Get(type) : nullptr;
    if (!effect) {
        return;
    }
    effect->GetTransform()->SetPosition(position);
    effect->GetTransform()->SetLocalScale(Vector3(scale));
    effect->Play();
    CallAfter(owner, effectSeconds, [type, effect] {
        const Ref<FXPooling> pool = FXPooling::Instance();
        if (effect && pool) {
            effect->GetTransform()->SetLocalScale(Vector3(1));
            pool->Add(type, effect);
        }
    });
}

}  // namespace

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

void Board::CheckLevel() const {
    CheckLayout();
    if (IsDrawn()) {
        CheckStages();
    }
}

bool Board::HasSlot(Vector2Int cell) const {
    if (!layout.Empty()) {
        if (cell.x < 0 || cell.x >= layout.Width() || cell.y < 0 || cell.y >= layout.Length()) {
            return false;
        }
        return !layout.StageCells(0)[static_cast<size_t>(cell.x)][static_cast<size_t>(cell.y)].hole;
    }
    const Ref<BoardSlot> slot = grid[cell.x][cell.y];
    return slot && !slot->IsRemoved();
}

void Board::CheckStages() const {
    if (!boxController || !goalController || !tray) {
        return;
    }
    const auto& goalStages = goalController->GoalStages();
    const auto& boxStages = boxController->BoxStages();
    const auto& trayStages = tray->TrayStages();
    const Ref<GoalDictSO> boxLooks = boxController->GoalDict();
    // A box of a colour without a look cannot be painted, and one without first-fill odds is never counted,
    // so the tray never deals a coloured drone for it.
    const auto checkBoxColor = [&](ColorType color, const Object& owner, const std::string& field, int item,
                                   const std::string& where) {
        if (boxLooks && !boxLooks->Has(color)) {
            throw InvalidField(owner, field,
                               where + " a " + NameOf(color) + " box, but " + NameOf(color) +
                                   " has no look among the board's looks",
                               item);
        }
        if (!boxController->InitWeight().ContainsKey(color)) {
            throw InvalidField(
                owner, field,
                where + " a " + NameOf(color) + " box, but initWeight gives " + NameOf(color) + " no odds",
                item);
        }
    };

    for (size_t i = 0; i < tray->InitShapes().size(); ++i) {
        const Ref<GoalSO> look = tray->InitShapes()[i].ColorType;
        if (look && tray->GoalDict() && !tray->GoalDict()->Has(look->ColorType())) {
            throw InvalidField(*tray, "initShapes",
                               "a hand-made shape is " + NameOf(look->ColorType()) +
                                   ", which has no look among the tray's looks",
                               static_cast<int>(i));
        }
    }

    for (size_t stage = 0; stage < goalStages.size(); ++stage) {
        const std::string name = "stage " + std::to_string(stage + 1);
        const int item = static_cast<int>(stage);
        if (stage >= boxStages.size()) {
            throw InvalidField(*boxController, "boxStages", name + " has trucks but no box colours");
        }
        if (stage >= trayStages.size()) {
            throw InvalidField(*tray, "trayStages", name + " has trucks but no shapes to deal");
        }
        if (trayStages[stage].Shapes.empty()) {
            throw InvalidField(*tray, "trayStages", name + " has no shapes to deal", item);
        }

        std::set<ColorType> made;
        std::map<ColorType, int> fragileGiven;
        for (const ColorType color : boxStages[stage].ColorInStage) {
            checkBoxColor(color, *boxController, "boxStages", item, name + " makes");
            made.insert(color);
        }
        if (static_cast<int>(stage) < layout.StageCount()) {
            const auto cells = layout.StageCells(static_cast<int>(stage));
            for (size_t x = 0; x < cells.size(); ++x) {
                for (size_t y = 0; y < cells[x].size(); ++y) {
                    const BoardLayout::Cell& cell = cells[x][y];
                    if (!cell.preset) {
                        continue;
                    }
                    checkBoxColor(
                        cell.box.ColorType, *this, "layout", -1,
                        name + " presets at the cell " + std::to_string(x) + "," + std::to_string(y));
                    made.insert(cell.box.ColorType);
                    if (cell.box.BoxType == BoxType::FRAGILE) {
                        ++fragileGiven[cell.box.ColorType];
                    }
                }
            }
        }
        // After the first stage the trucks themselves order their fragile boxes, so only the first stage can
        // run short of them.
        if (stage == 0) {
            for (const ColorType color : boxController->FragileColors()) {
                checkBoxColor(color, *boxController, "fragileInitColor", -1, "fragileInitColor asks for");
                ++fragileGiven[color];
            }
        }

        std::map<ColorType, int> fragileNeeded;
        for (const auto* lane : {&goalStages[stage].UpperGoalInfos, &goalStages[stage].LowerGoalInfos}) {
            for (const GoalInfo& truck : *lane) {
                const std::string color = NameOf(truck.ColorType);
                if (goalController->GoalDict() && !goalController->GoalDict()->Has(truck.ColorType)) {
                    throw InvalidField(
                        *goalController, "goalStages",
                        fmt::format("{} has a {} truck, but {} has no look among the lanes' looks", name,
                                    color, color),
                        item);
                }
                // A truck whose every place is fragile is served by fragile boxes alone, counted below.
                if (truck.FragileNeeded < truckPlaces && !made.contains(truck.ColorType)) {
                    throw InvalidField(
                        *goalController, "goalStages",
                        fmt::format("{0} has a {1} truck, but the stage makes no {1} boxes: add {1} "
                                    "to its colorInStage or preset one",
                                    name, color),
                        item);
                }
                fragileNeeded[truck.ColorType] += truck.FragileNeeded;
            }
        }
        if (stage != 0) {
            continue;
        }
        for (const auto& [color, needed] : fragileNeeded) {
            if (fragileGiven[color] < needed) {
                throw InvalidField(*goalController, "goalStages",
                                   name + "'s " + NameOf(color) + " trucks need " + std::to_string(needed) +
                                       " fragile boxes, but the presets and fragileInitColor give only " +
                                       std::to_string(fragileGiven[color]),
                                   item);
            }
        }
    }
}

void Board::CheckLayout() const {
    if (layout.Empty()) {
        return;
    }
    if (!layout.slotPrefab || !layout.spawnPointPrefab) {
        throw InvalidField(*this, "layout", "needs a slotPrefab and a spawnPointPrefab");
    }
    for (int stage = 0; stage < layout.StageCount(); ++stage) {
        const auto& rows = layout.stages[static_cast<size_t>(stage)];
        if (static_cast<int>(rows.size()) > layout.Length()) {
            throw InvalidField(*this, "layout", "a later stage draws more rows than the first");
        }
        for (const std::string& row : rows) {
            const std::vector<std::string> cells = BoardLayout::SplitRow(row);
            if (static_cast<int>(cells.size()) != layout.Width()) {
                throw InvalidField(*this, "layout", "the row '" + row + "' is not as wide as the first");
            }
            for (const std::string& cell : cells) {
                try {
                    BoardLayout::ReadCell(cell);
                } catch (const std::invalid_argument& error) {
                    throw InvalidField(*this, "layout", error.what());
                }
            }
        }
        // Only the first stage shapes the board: a later one that moves a hole would lose its presets, or
        // show the author a hole that is not there.
        if (stage == 0) {
            continue;
        }
        const auto first = layout.StageCells(0);
        const auto later = layout.StageCells(stage);
        for (int x = 0; x < layout.Width(); ++x) {
            for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
                const BoardLayout::Cell& cell = later[static_cast<size_t>(x)][static_cast<size_t>(y)];
                // A later stage's boxes come in with the refill, which puts no chains on: a chain drawn there
                // would be lost without a word.
                if (cell.preset && cell.box.ChainLayer > 0) {
                    throw InvalidField(*this, "layout",
                                       "stage " + std::to_string(stage + 1) + " chains the box at the cell " +
                                           std::to_string(x) + "," + std::to_string(y) +
                                           ", but only the first stage's boxes can stand chained");
                }
                if ((cell.hole || cell.preset) &&
                    cell.hole != first[static_cast<size_t>(x)][static_cast<size_t>(y)].hole) {
                    throw InvalidField(*this, "layout",
                                       "stage " + std::to_string(stage + 1) + " draws the cell " +
                                           std::to_string(x) + "," + std::to_string(y) +
                                           (cell.hole ? " as a hole, where the first stage has a slot"
                                                      : " with a box, where the first stage has a hole"));
                }
            }
        }
    }
}

void Board::OnWake() {
    BuildFromLayout();
    boxController->Init();
    goalController->Init();
    dock->Init();
    Subscribe(true);
}

void Board::OnDestroy() {
    Subscribe(false);
    StopAllRoutines();
}

void Board::Subscribe(bool on) {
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
    for (const auto code : {CW_LevelControllerEventCode::OnWinLevel, CW_LevelControllerEventCode::OnLoseLevel,
                            CW_LevelControllerEventCode::OnDisableLevel}) {
        toggle(code, GameEventHandler::Listener{this, &Board::DisableBoard});
    }
    toggle(UIEventCode::OnClickPowerUpButton,
           GameEventHandler::ParamListener{this, &Board::HandleOnUsePowerUp});
}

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
            if (cellAt(0, x, y).hole) {
                gridColumn.Add(nullptr);
                continue;
            }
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
            if (const Ref<BoardSlot> slot = grid[cell.x][cell.y]) {
                columnSlots.push_back(slot);
            }
        }
        // The spawn point queues no presets of its own.
        std::vector<InitBoxDataStage> noPresets(static_cast<size_t>(layout.StageCount()));
        columns.emplace_back(
            columnSlots, makeSlot(layout.spawnPointPrefab, line.spawn.x, line.spawn.y, std::move(noPresets)),
            boxController, goalDict);
    }
    slotContainer->GetObject()->SetActive(wasActive);
}

void Board::Init() {
    StartRoutine(SetUp());
}

Routine Board::SetUp() {
    co_await Until([] { return bool(BoxPooling::Instance()); });
    for (Column& column : columns) {
        column.Init();
    }
    co_await Until([this] { return !goalController->CurrentGoal().empty(); });
    tray->Init(grid, goalController->CurrentGoal(), boxController->ColorInStage(), boxController->Storage());
    FixBoardSize();
}

void Board::FixBoardSize() {
    // The tray keeps the height that its template gives it: the first shapes have already been dealt onto
    // it, and a shape that goes back must rest where they landed.
    const Ref<Transform> trayPlace = tray->GetTransform();
    trayPlace->SetLocalPosition(Vector3(0, trayPlace->LocalPosition().y, -7));
    slotContainer->SetPosition(Vector3(0, 0, -1));
    dock->GetTransform()->SetPosition(Vector3(0, 0, 4.5f));
    goalController->GetTransform()->SetPosition(Vector3(0, 0, 8));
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
    const GoalController::GoalList currentGoal = goalController->CurrentGoal();
    for (Column& column : columns) {
        column.Fill(currentGoal);
    }
    // A tray left empty by a deal that found nothing to deal deals again on the new boxes.
    tray->HandleOnRefill(grid, currentGoal, boxController->ColorInStage(), boxController->Storage());
}

void Board::HandleMoveDroneToTarget(const Payload& parameters) {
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
    tray->HandleOnGrab(grid, goalController->CurrentGoal(), boxController->ColorInStage(),
                       boxController->Storage());
    TakeBoxes(*drones, group);
}

void Board::TakeBoxes(const std::vector<Ref<Drone>>& drones, Ref<DroneGroup> group) {
    Tweens::MoveY(group->GetTransform(), tileSize.y, liftSeconds)
        .SetEase(Ease::OutFlash)
        .OnComplete({this, [this, drones, group] {
                         PlaySound(SFX::DroneFly);
                         for (const Ref<Drone> drone : drones) {
                             drone->AnimateGrab();
                         }
                         Unchain(drones);
                         FillBoard(refillDelay);
                         dock->AddDroneToDock(drones);
                         if (group) {
                             group->SelfDestroy();
                         }
                     }});
}

void Board::Unchain(const std::vector<Ref<Drone>>& drones) {
    std::vector<Ref<Box>> loosened;
    for (const Ref<Drone> drone : drones) {
        const Ref<Box> held = drone->HoldingBox();
        if (!held) {
            continue;
        }
        const Vector2Int place = held->SlotIndex();
        const Vector2Int neighbours[] = {
            {place.x - 1, place.y}, {place.x, place.y - 1}, {place.x, place.y + 1}, {place.x + 1, place.y}};
        for (const Vector2Int& at : neighbours) {
            const Ref<BoardSlot> slot = grid[at.x][at.y];
            const Ref<Box> box = slot ? slot->BoxOnSlot() : nullptr;
            if (box && box->IsChained() && std::ranges::find(loosened, box) == loosened.end()) {
                loosened.push_back(box);
            }
        }
    }
    for (const Ref<Box> box : loosened) {
        box->RemoveChainLayer(0);
    }
}

float Board::HandleOnUpdateStage(int currentStage) {
    for (int x = 0; x < grid.Count(); ++x) {
        for (int y = 0; y < grid[x].Count(); ++y) {
            if (const Ref<BoardSlot> slot = grid[x][y]) {
                slot->UpdateStage(currentStage);
            }
        }
    }
    const float duration = HandleOnClearStage(currentStage - 1);
    boxController->HandleOnUpdateStage(currentStage, goalController->FragileColor());
    goalController->HandleOnUpdateStage(currentStage);
    dock->HandleOnUpdateStage(duration);
    SwitchPowerUpButtons(false);
    StartRoutine(FinishStageChange(currentStage, duration));
    return duration;
}

Routine Board::FinishStageChange(int stage, float duration) {
    co_await Seconds(duration);
    SwitchPowerUpButtons(true);
    tray->HandleOnUpdateStage(stage, grid, goalController->CurrentGoal(), boxController->ColorInStage(),
                              boxController->Storage());
}

float Board::HandleOnClearStage(int finishedStage) {
    const int w = grid.Count();
    const int l = w > 0 ? grid[0].Count() : 0;
    const int bombs = Random::Range(minBombs, maxBombs + 1);
    float maxDuration = 0;
    if (finishedStage == 0) {
        maxDuration = BombClear(w, l, bombs);
    } else if (finishedStage == 1) {
        maxDuration = RocketClear(w, l);
    }
    const float duration = maxDuration + refillDelay;
    FillBoard(duration);
    return duration;
}

float Board::BombClear(int w, int l, int bombs) {
    const float maxDuration = static_cast<float>(bombs) * bombStagger + fallSeconds;
    std::vector<Vector2Int> candidates;
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < l; ++y) {
            if (grid[x][y]) {
                candidates.emplace_back(x, y);
            }
        }
    }
    for (int i = 0; i < bombs && !candidates.empty(); ++i) {
        const Vector2Int centre =
            candidates[static_cast<size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
        const float delay = static_cast<float>(i) * bombStagger;
        DropBomb(centre, w, l, delay);
        for (int x = centre.x - 1; x <= centre.x + 1; ++x) {
            for (int y = centre.y - 1; y <= centre.y + 1; ++y) {
                if (x < 0 || y < 0 || x >= w || y >= l) {
                    continue;
                }
                std::erase(candidates, Vector2Int(x, y));
                ClearCell(x, y, fallSeconds + delay);
            }
        }
    }
    return maxDuration;
}

void Board::DropBomb(Vector2Int centre, int w, int l, float delay) {
    const Vector3 above = CellOrigin() + Vector3(tileSize.x * Centred(centre.x, w, 1), bombDropHeight,
                                                 tileSize.z * Centred(centre.y, l, 1));
    const Ref<SceneObject> bomb = Instantiate(bombPrefab, {.parent = GetObject(), .position = above});
    const Ref<Transform> transform = bomb->GetTransform();
    Tweens::MoveY(transform, tileSize.y, fallSeconds)
        .SetDelay(delay)
        .SetEase(Ease::InFlash)
        .OnComplete({bomb, [bomb] { Destroy(bomb); }});

    const Vector3 blast =
        grid[centre.x][centre.y]->GetTransform()->Position() + Vector3(0, tileSize.y / 2, 0);
    CallAfter(this, fallSeconds + delay, [this, blast] {
        PlaySound(SFX::BombExplosion);
        PlayFlash(HapticTypes::MediumImpact);
        PlayEffect(this, FXPooling::FX::ROUND_EXPLOSION, blast, 1);
    });
}

float Board::RocketClear(int w, int l) {
    float maxDuration = 0;
    const auto clear = [this, &maxDuration](int x, int y, float delay) {
        const Ref<BoardSlot> slot = grid[x][y];
        const Ref<Box> box = slot ? slot->BoxOnSlot() : nullptr;
        if (!box) {
            return;
        }
        const Vector3 splash = box->GetTransform()->Position() + Vector3(0, tileSize.y / 2, 0);
        ClearCell(x, y, delay);
        CallAfter(this, delay,
                  [this, splash] { PlayEffect(this, FXPooling::FX::SPLASH_EXPLOSION, splash, 1); });
        maxDuration = std::max(maxDuration, delay);
    };

    const float halfWidth = static_cast<float>(w) / 2;
    const float halfLength = static_cast<float>(l) / 2;
    const Vector3 origin = CellOrigin();
    for (int x = 0; x < w; x += 2) {
        const float across = tileSize.x * Centred(x, w, 1);
        LaunchRocket(origin + Vector3(across, tileSize.y / 2, tileSize.z * (-0.5f - halfLength)),
                     origin + Vector3(across, tileSize.y / 2, tileSize.z * (halfLength + 0.5f)),
                     static_cast<float>(l) * rocketCellSeconds, false);
        for (int y = 0; y < l; ++y) {
            clear(x, y, static_cast<float>(y) * rocketCellSeconds);
        }
    }
    for (int y = 0; y < l; y += 2) {
        const float along = tileSize.z * Centred(y, l, 1);
        LaunchRocket(origin + Vector3(tileSize.x * (-0.5f - halfWidth), tileSize.y / 2, along),
                     origin + Vector3(tileSize.x * (halfWidth + 0.5f), tileSize.y / 2, along),
                     static_cast<float>(w) * rocketCellSeconds, true);
        for (int x = 0; x < w; ++x) {
            clear(x, y, static_cast<float>(x) * rocketCellSeconds);
        }
    }

    PlaySound(SFX::FireworkWhistle);
    if (const Ref<HapticManager> haptics = HapticManager::Instance()) {
        haptics->PlayContinuousHaptic(1, 1, maxDuration, HapticTypes::LightImpact);
    }
    return maxDuration;
}

void Board::LaunchRocket(Vector3 from, Vector3 to, float duration, bool across) {
    const Ref<SceneObject> rocket = Instantiate(rocketPrefab, {.parent = GetObject(), .position = from});
    if (across) {
        rocket->GetTransform()->SetRotation(FromEuler(Vector3(0, 90, 0)));
    }
    Tweens::Move(rocket->GetTransform(), to, duration).SetEase(Ease::Linear).OnComplete({rocket, [rocket] {
                                                                                             Destroy(rocket);
                                                                                         }});
}

bool Board::ClearCell(int x, int y, float delay) {
    const Ref<BoardSlot> slot = grid[x][y];
    if (!slot) {
        return false;
    }
    const Ref<Box> box = slot->BoxOnSlot();
    slot->SetBoxOnSlot(nullptr);
    if (box) {
        box->AnimateDisappear(delay);
    }
    return bool(box);
}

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
    PickUpHandler::Instance()->HandleOnShowPickUp(this, goalController->CurrentGoal());
}

void Board::UsePowerUpDynamite() {
    const int w = grid.Count();
    const int l = w > 0 ? grid[0].Count() : 0;
    const float size = static_cast<float>(std::max(w, l));

    std::vector<Ref<Box>> destroyed;
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < l; ++y) {
            const Ref<BoardSlot> slot = grid[x][y];
            if (slot && slot->BoxOnSlot()) {
                destroyed.push_back(slot->BoxOnSlot());
                ClearCell(x, y, fallSeconds);
            }
        }
    }
    ReturnFragile(destroyed);

    const Vector3 origin = CellOrigin();
    const Ref<SceneObject> dynamite = Instantiate(
        dynamitePrefab, {.parent = GetObject(), .position = origin + Vector3(0, dynamiteDropHeight, 0)});
    Tweens::MoveY(dynamite->GetTransform(), tileSize.y, fallSeconds)
        .SetEase(Ease::InFlash)
        .OnComplete({dynamite, [dynamite] { Destroy(dynamite); }});
    const Vector3 blast = origin + Vector3(0, tileSize.y / 2, 0);
    CallAfter(this, fallSeconds, [this, blast, size] {
        PlaySound(SFX::BombExplosion);
        PlayFlash(HapticTypes::MediumImpact);
        PlayEffect(this, FXPooling::FX::ROUND_EXPLOSION, blast, size / dynamiteEffectDivisor);
    });
    FillBoard(refillDelay);
    GameEventHandler::Invoke(PowerUpEventCode::OnUsePowerUp, {PowerUpType::DYNAMITE});
}

void Board::ReturnFragile(const std::vector<Ref<Box>>& boxes) {
    BoxController::ColorList colors;
    for (const Ref<Box> box : boxes) {
        if (box->BoxType() == BoxType::FRAGILE) {
            colors.push_back(box->ColorType());
        }
    }
    if (!colors.empty()) {
        boxController->ReturnFragileColors(colors);
    }
}

}  // namespace Carrowind
