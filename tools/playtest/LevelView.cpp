/*
 * Reads the live scene into plain values for the bot, the checks and the script steps, and turns
 * such a snapshot into JSON. SeeLevel works out the phase first, because it decides whether the
 * board, tray, dock and trucks are read at all. The board and tray are sorted, so their order does
 * not depend on how the scene lists its objects. A snapshot does not follow the game as it steps,
 * except that each shape keeps a reference to its live group; take a new one after a move.
 */
#include "playtest/LevelView.h"

#include <algorithm>
#include <cmath>

#include "core/data/TypedVariables.h"
#include "engine/base/Enum.h"
#include "engine/content/Content.h"
#include "engine/scene/Scenes.h"
#include "puzzle/board/BoardSlot.h"
#include "puzzle/board/Box.h"
#include "puzzle/drones/ColoredDrone.h"
#include "puzzle/drones/DroneGroup.h"
#include "puzzle/goals/Dock.h"
#include "puzzle/goals/Goal.h"
#include "puzzle/goals/GoalController.h"
#include "puzzle/level/CW_LevelController.h"
#include "shell/economy/CurrencySO.h"
#include "shell/levelloop/StateGameController.h"

using namespace Engine;
using namespace Carrowind;

namespace Playtest {
namespace {

using VantorGames::StateGameController;

// A pause counts as playing, so the board can still be read during it. Whatever is not playing,
// paused or ended with a level present comes out as loading.
std::string PhaseOf(Ref<StateGameController> loop) {
    if (!loop || !loop->CurrentSession()) {
        return "loading";
    }
    switch (loop->CurrentState()) {
        case StateGameController::State::Playing:
        case StateGameController::State::Pause:
            return "playing";
        case StateGameController::State::GameEnded:
            // The next level may already be on its way in.
            if (const auto level = loop->CurrentSession()->LevelController()) {
                return level->IsVictory() ? "won" : "lost";
            }
            break;
        case StateGameController::State::Prepare:
            break;
    }
    return "loading";
}

double Balance(const char* currency) {
    return Content::Load<CurrencySO>(std::string("currencies/") + currency)->GetValue();
}

std::vector<SlotView> SeeBoard() {
    std::vector<SlotView> board;
    for (const Ref<BoardSlot> slot : FindAllOfType<BoardSlot>()) {
        SlotView view{.index = slot->SlotIndex(), .position = slot->GetTransform()->Position()};
        // An empty slot keeps the defaults: no box, no chains, and settled, so ToJson does not
        // mark it as moving.
        if (const Ref<Box> box = slot->BoxOnSlot()) {
            view.box = box->ColorType();
            view.isFragile = box->BoxType() == BoxType::FRAGILE;
            view.chains = box->ChainLayer();
            view.isSettled = box->EnableClick();
        }
        board.push_back(view);
    }
    // By x first and then by y, so slot 0,5 comes before slot 1,0.
    std::ranges::sort(board, {}, [](const SlotView& slot) { return std::pair(slot.index.x, slot.index.y); });
    return board;
}

std::vector<ShapeView> SeeTray() {
    std::vector<ShapeView> tray;
    for (const Ref<DroneGroup> group : FindAllOfType<DroneGroup>()) {
        // A shape that is being dragged or is still arriving is left out, so the tray gets shorter
        // while a finger holds one.
        if (!RestsInTray(group)) {
            continue;
        }
        ShapeView shape{.group = group};
        for (const DroneInfo& info : group->Drones()) {
            ShapeView::Drone drone{.offset = info.LocalTileIndex};
            // A drone of another type stays in the list with its offset but has no colour.
            if (const auto* colored = dynamic_cast<const ColoredDrone*>(info.Drone.Get())) {
                drone.color = colored->ColorType();
            }
            shape.drones.push_back(drone);
        }
        tray.push_back(shape);
    }
    // Left to right, as the player sees them.
    std::ranges::sort(tray, {}, [](const ShapeView& shape) { return shape.group->TrayPos().x; });
    return tray;
}

TruckView SeeTruck(Ref<Goal> goal) {
    return {.color = goal->ColorType(),
            .needed = goal->RequiredBoxLeft(),
            .fragileNeeded = goal->FragileNeeded_Logic()};
}

/// The front trucks of the lanes, and those queued behind them.
void SeeTrucks(LevelView& view) {
    const Ref<GoalController> lanes = FindOfType<GoalController>();
    if (!lanes) {
        return;
    }
    // One pass over all goals fills both lists, so each keeps the order of Goals(). If the first
    // and third of three goals are in front, those two go to the trucks and the second is queued.
    const GoalController::GoalList front = lanes->CurrentGoal();
    for (const Ref<Goal> goal : lanes->Goals()) {
        (std::ranges::find(front, goal) != front.end() ? view.trucks : view.queued).push_back(SeeTruck(goal));
    }
}

Json TrucksJson(const std::vector<TruckView>& trucks) {
    Json list = Json::array();
    for (const TruckView& truck : trucks) {
        list.push_back(
            {{"color", NameOf(truck.color)}, {"needed", truck.needed}, {"fragile", truck.fragileNeeded}});
    }
    return list;
}

Json VectorJson(Vector2Int point) {
    return {point.x, point.y};
}

// A missing colour becomes an empty value, so the key is still written.
Json ColorJson(std::optional<ColorType> color) {
    return color ? Json(NameOf(*color)) : Json();
}

}  // namespace

// PlayMove asks this before a drag and again after it, to learn whether the shape followed the
// finger. It also relies on a shape without drones being refused, since it then averages the
// drones' positions and divides by their count.
bool RestsInTray(Ref<DroneGroup> group) {
    constexpr float nearby = 0.01f;
    if (!group || !group->IsDroneReady() || group->Drones().empty()) {
        return false;
    }
    // Across the ground only: the tray's shapes rest a little above their anchors.
    const Vector3 offset = group->GetTransform()->Position() - group->TrayPos();
    // Offsets of 0.003 and 0.004 across the ground give 0.005, which rests; 0.03 and 0.04 give
    // 0.05, which does not.
    return glm::length(Vector2(offset.x, offset.z)) < nearby;
}

// The pointer leads into this view's own board, so it holds only while the view lives and the
// board is not changed.
const SlotView* LevelView::At(Vector2Int index) const {
    const auto found = std::ranges::find(board, index, &SlotView::index);
    return found != board.end() ? &*found : nullptr;
}

// Without a dock all counts stay zero, so Free() is 0 as well.
DockView SeeDock() {
    DockView view;
    const Ref<Dock> dock = FindOfType<Dock>();
    if (!dock) {
        return view;
    }
    view.slots = static_cast<int>(dock->Slots().size());
    for (const auto& [color, records] : dock->DronesOnDock()) {
        // Adds the colour once for each record: two red records and one blue give three entries.
        // They are grouped by colour, not laid out by slot.
        view.parked.insert(view.parked.end(), records.size(), color);
    }
    view.hovering = static_cast<int>(dock->DronesInWaiting().size());
    // Flying drones come from a list apart from the parked ones. PlayMove adds the two to tell
    // when a shape's boxes have been handed over, so that a drone leaving for a truck still
    // counts.
    view.flying = static_cast<int>(dock->MovingDrones().size());
    return view;
}

LevelView SeeLevel() {
    const auto loop = FindOfType<StateGameController>();

    LevelView view;
    view.phase = PhaseOf(loop);
    if (loop) {
        // The stored index is that of the last level won, counted from 0; the one in play comes after it,
        // unless it is the one just won.
        const int achieved = Content::Load<IntVariable>("progress/achieved-level")->GetValue();
        // With 4 stored, a level just won shows as 5, and any other phase, loading included, shows
        // 6.
        view.level = achieved + (view.phase == "won" ? 1 : 2);
    }
    view.coins = Balance("coins");
    view.gems = Balance("gems");
    view.medals = Balance("medals");
    if (const auto level = FindOfType<CW_LevelController>()) {
        view.stage = level->CurrentStage();
    }
    // While loading, these keep their empty defaults, though the money and stage above are filled
    // in regardless.
    if (view.phase != "loading") {
        view.board = SeeBoard();
        view.tray = SeeTray();
        view.dock = SeeDock();
        SeeTrucks(view);
    }
    return view;
}

Json ToJson(const LevelView& view) {
    Json board = Json::array();
    for (const SlotView& slot : view.board) {
        Json cell = {{"slot", VectorJson(slot.index)}, {"box", ColorJson(slot.box)}};
        // These three keys are written only when they apply: a cell without them is not fragile,
        // has no chains and is at rest.
        if (slot.isFragile) {
            cell["fragile"] = true;
        }
        if (slot.chains > 0) {
            cell["chains"] = slot.chains;
        }
        if (!slot.isSettled) {
            cell["moving"] = true;
        }
        board.push_back(cell);
    }

    Json tray = Json::array();
    for (const ShapeView& shape : view.tray) {
        // Each shape is written as a bare list of its drones in the group's order; the reference
        // to the live group is not written.
        Json drones = Json::array();
        for (const ShapeView::Drone& drone : shape.drones) {
            drones.push_back({{"offset", VectorJson(drone.offset)}, {"color", ColorJson(drone.color)}});
        }
        tray.push_back(drones);
    }

    Json parked = Json::array();
    for (const ColorType color : view.dock.parked) {
        parked.push_back(NameOf(color));
    }

    // Rounds to the nearest whole number, with halves going away from zero, so 12.5 is shown as
    // 13. The view itself keeps the exact amount.
    const auto whole = [](double amount) { return std::lround(amount); };
    return {{"level", view.level ? Json(*view.level) : Json()},
            {"stage", view.stage ? Json(*view.stage) : Json()},
            {"phase", view.phase},
            {"coins", whole(view.coins)},
            {"gems", whole(view.gems)},
            {"medals", whole(view.medals)},
            {"board", board},
            {"tray", tray},
            {"dock",
             {{"slots", view.dock.slots},
              {"parked", parked},
              {"hovering", view.dock.hovering},
              {"flying", view.dock.flying}}},
            {"trucks", TrucksJson(view.trucks)},
            {"queued", TrucksJson(view.queued)}};
}

}  // namespace Playtest
