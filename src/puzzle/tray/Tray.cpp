/*
 * Deals batches of drone shapes into the tray and decides when the next batch comes. Init, the
 * last drop, a stage change, a refresh and a refill after an empty deal all end in
 * SpawnDroneGroup, which uses up the hand-made shapes first and leaves the other places to
 * DealByStrategy. The strategies share placesLeft and batch, which DealShape alone advances, and
 * they hand places they cannot fill on to SpawnRandom. A shape is dealt from a stage's pool only
 * after FitsSomewhere has found a position for it on the board as it stands.
 */
#include "puzzle/tray/Tray.h"

#include <algorithm>

#include "core/events/GameEventHandler.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Type.h"
#include "engine/scene/Transform.h"
#include "puzzle/PuzzleEventCodes.h"
#include "puzzle/board/BoardSlot.h"
#include "puzzle/board/Box.h"
#include "puzzle/drones/Drone.h"

using namespace Engine;
using Quenloft::Events::GameEventHandler;

namespace Carrowind {
namespace {

/// How many colours a coloured place tries before it gives up for this draw.
constexpr int colorTries = 7;
/// Odds and weights are out of this.
constexpr int tenths = 10;
constexpr float flyAwayHeight = 3;

/// The box on the cell when a drone could be dealt onto it: there is a slot, it carries a box, and the box
/// is free of chains. A box still on the move counts.
Ref<Box> UsableBox(const Tray::Grid& grid, Vector2Int cell) {
    const Ref<BoardSlot> slot = grid[cell.x][cell.y];
    const Ref<Box> box = slot ? slot->BoxOnSlot() : nullptr;
    return box && box->ChainLayer() <= 0 ? box : nullptr;
}

/// Whether some position of the board takes every drone of the shape, each on a usable box that `accepts`
/// (the drone's number, its box). The offsets are laid from each cell as they stand.
template <class Accepts>
bool FitsSomewhere(const Shape& shape, const Tray::Grid& grid, Accepts accepts) {
    const std::vector<Vector2Int>& offsets = shape.Drones();
    // The cell (x, y) is the origin of the shape's grid: from (2, 1), offsets (0, 0) and (1, 0)
    // test cells (2, 1) and (3, 1). Each shape is tested alone and a deal reserves no boxes, so
    // two shapes of one batch may count on the same ones. A shape without drones fits at the first
    // cell.
    for (int x = 0; x < grid.Count(); ++x) {
        for (int y = 0; y < grid[x].Count(); ++y) {
            bool fits = true;
            for (size_t j = 0; j < offsets.size() && fits; ++j) {
                const Ref<Box> box = UsableBox(grid, Vector2Int(x, y) + offsets[j]);
                fits = box && accepts(static_cast<int>(j), *box);
            }
            if (fits) {
                return true;
            }
        }
    }
    return false;
}

// The list must not be empty. The result refers into the list, so the list has to outlive its use,
// and an entry listed twice is twice as likely to be drawn.
template <class T>
const T& PickOne(const std::vector<T>& candidates) {
    return candidates[static_cast<size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
}

}  // namespace

// The working state of a deal (placesLeft, batch, dropped and the two awaiting flags) is not
// registered here and starts from its defaults in the class.
void Tray::Describe(Type<Tray>& type) {
    type.Field("initDronePriority", &Tray::initDronePriority);
    type.Field("initShapes", &Tray::initShapes);
    type.Field("roundRobinColor", &Tray::roundRobinColor);
    type.Field("goalDictSO", &Tray::goalDictSO);
    type.Field("dronePriority", &Tray::dronePriority);
    type.Field("coloredDroneChance", &Tray::coloredDroneChance);
    type.Field("coloredDroneWeight", &Tray::coloredDroneWeight);
    type.Field("trayStages", &Tray::trayStages);
    type.Field("anchors", &Tray::anchors);
    type.Field("droneGroupPrefab", &Tray::droneGroupPrefab);
    type.Field("currentTrayStage", &Tray::currentTrayStage);
    type.Field("currentDroneGroup", &Tray::currentDroneGroup);
}

void Tray::OnWake() {
    GameEventHandler::AddActionEvent(DroneGroupEventCode::OnAnimateGrab, {this, &Tray::OnAnimateGrab});
}

// Removes exactly the handler that OnWake added, so that the event no longer calls a tray that is
// gone.
void Tray::OnDestroy() {
    GameEventHandler::RemoveActionEvent(DroneGroupEventCode::OnAnimateGrab, {this, &Tray::OnAnimateGrab});
}

// Remembers a group that is being dropped, so that TakeBackTray can tell it from the waiting ones
// although it may still be a child of the tray.
void Tray::OnAnimateGrab(const Payload& payload) {
    const Ref<DroneGroup> group = payload.TryGet<DroneGroup>(1);
    if (group) {
        dropped.push_back(group);
    }
}

void Tray::Init(const Grid& grid, const GoalList& currentGoal, const ColorList& colorInStage,
                const Counts& storage) {
    // Appends to the turn without clearing it, so a second call would give every colour two places
    // in it.
    for (const ColorType color : MembersOf<ColorType>()) {
        roundRobinColor.push_back(color);
    }
    // Set before the deal, since StageShapes picks its pool by this index.
    currentTrayStage = 0;
    SpawnDroneGroup(grid, currentGoal, colorInStage, storage, true);
}

void Tray::HandleOnGrab(const Grid& grid, const GoalList& currentGoal, const ColorList& colorInStage,
                        const Counts& storage) {
    // Counts down what SpawnDroneGroup really dealt: a full batch of three goes 2, 1, 0 and deals
    // on the third drop, a short batch of two on the second.
    --currentDroneGroup;
    if (currentDroneGroup == 0) {
        SpawnDroneGroup(grid, currentGoal, colorInStage, storage, false);
    }
}

void Tray::HandleOnRefill(const Grid& grid, const GoalList& currentGoal, const ColorList& colorInStage,
                          const Counts& storage) {
    // An ordinary refill changes nothing. Only after an empty deal does it try again, and
    // awaitingInit lets the retry still count as the level's first batch.
    if (awaitingRefill) {
        SpawnDroneGroup(grid, currentGoal, colorInStage, storage, awaitingInit);
    }
}

void Tray::HandleOnUpdateStage(int currentStage, const Grid& grid, const GoalList& currentGoal,
                               const ColorList& colorInStage, const Counts& storage) {
    currentTrayStage = currentStage;
    TakeBackTray();
    SpawnDroneGroup(grid, currentGoal, colorInStage, storage, false);
}

void Tray::PowerUp_Refresh(const Grid& grid, const GoalList& currentGoal, const ColorList& colorInStage,
                           const Counts& storage) {
    TakeBackTray();
    SpawnDroneGroup(grid, currentGoal, colorInStage, storage, false);
    // Sent after the deal, so listeners find the new shapes in place, and sent even when the deal
    // came up short.
    GameEventHandler::Invoke(PowerUpEventCode::OnUsePowerUp, {PowerUpType::REFRESH});
}

void Tray::TakeBackTray() {
    // Forgets references whose group no longer exists. The list shrinks nowhere else.
    std::erase_if(dropped, [](const Ref<DroneGroup>& group) { return !group; });
    for (const Ref<DroneGroup>& group : GetComponentsInChildren<DroneGroup>(Search::IncludeInactive)) {
        // A dropped group's drones already hold their boxes, which have left their slots: it stays to
        // finish its grab.
        if (std::ranges::find(dropped, group) != dropped.end()) {
            continue;
        }
        for (const Ref<Drone>& drone : group->GetComponentsInChildren<Drone>(Search::IncludeInactive)) {
            drone->StartFly();
            drone->FlyAway(flyAwayHeight);
        }
        Destroy(group->GetObject());
    }
}

void Tray::SpawnDroneGroup(const Grid& grid, const GoalList& currentGoal, const ColorList& colorInStage,
                           const Counts& storage, bool init) {
    // Every deal starts with all places free, so shapes still waiting must be used up or taken
    // back before it.
    placesLeft = static_cast<int>(anchors.size());
    batch.clear();

    bool complete = false;
    // With three places and two hand-made shapes, both are dealt and the strategy fills the third
    // place. With five, three are dealt and two stay in the list for the next batch.
    while (!initShapes.empty() && !complete) {
        // A copy, because erasing the front element would leave a reference to it dangling before
        // DealShape reads it.
        const Shape shape = initShapes.front();
        initShapes.erase(initShapes.begin());
        // The coloured drone of a hand-made shape is picked at random among its drones; -1 means
        // that none is coloured.
        DealShape(shape, shape.ColorType, shape.ColorType ? Random::Range(0, shape.Capacity()) : -1);
        complete = placesLeft == 0;
    }
    if (!complete) {
        complete = DealByStrategy(grid, currentGoal, colorInStage, storage, init);
    }

    // Counted as dealt, so that a short batch still brings the next one once it is used up.
    currentDroneGroup = static_cast<int>(batch.size());
    // An empty batch has no drop to count down to zero, so the flag passes the next deal to
    // HandleOnRefill.
    awaitingRefill = batch.empty();
    awaitingInit = awaitingRefill && init;
    if (complete) {
        GameEventHandler::Invoke(TrayEventCode::OnSpawnDrone, {batch});
    }
}

bool Tray::DealByStrategy(const Grid& grid, const GoalList& currentGoal, const ColorList& colorInStage,
                          const Counts& storage, bool init) {
    // Needs keep the order of the goals, so earlier trucks get their shapes first when places run
    // out. Goals already met are left out.
    std::vector<Need> needs;
    for (const Ref<Goal>& goal : currentGoal) {
        if (goal && goal->RequiredBoxLeft() > 0) {
            needs.push_back({goal->RequiredBoxLeft(), goal->ColorType()});
        }
    }
    if (needs.empty()) {
        return SpawnRandom(grid, colorInStage, storage);
    }
    switch (init ? dronePriority : initDronePriority) {
        case RandomFill:
            return SpawnRandom(grid, colorInStage, storage);
        case LargerCapacity:
            return SpawnLargerCapacity(needs, grid, colorInStage, storage);
        case SmallerCapacity:
            return SpawnSmallerCapacity(needs, grid, colorInStage, storage);
        case EqualCapacity:
            return SpawnEqualCapacity(needs, grid, colorInStage, storage);
        default:
            return false;
    }
}

// For a need of 3, `greater` takes shapes of 4 drones and up, `equal` those of 3 and `less` the
// smaller ones. The pointers lead into trayStages and hold only while that list is unchanged.
std::vector<const Shape*> Tray::CapacityCandidates(const Need& need, const Grid& grid,
                                                   std::strong_ordering wanted) const {
    std::vector<const Shape*> candidates;
    for (const Shape& shape : StageShapes()) {
        if ((shape.Capacity() <=> need.count) == wanted && ValidateForSpawn(shape, grid, need.color)) {
            candidates.push_back(&shape);
        }
    }
    return candidates;
}

bool Tray::SpawnLargerCapacity(const std::vector<Need>& needs, const Grid& grid,
                               const ColorList& colorInStage, const Counts& storage) {
    // A truck without a fitting larger shape is passed over and its place falls to SpawnRandom,
    // which returns true at once when no place is left.
    for (const Need& need : needs) {
        if (placesLeft == 0) {
            break;
        }
        const std::vector<const Shape*> candidates =
            CapacityCandidates(need, grid, std::strong_ordering::greater);
        if (!candidates.empty()) {
            DealShape(*PickOne(candidates), nullptr, -1);
        }
    }
    return SpawnRandom(grid, colorInStage, storage);
}

bool Tray::SpawnSmallerCapacity(const std::vector<Need>& needs, const Grid& grid,
                                const ColorList& colorInStage, const Counts& storage) {
    return SpawnMatchedCapacity(needs, std::strong_ordering::less, grid, colorInStage, storage);
}

bool Tray::SpawnEqualCapacity(const std::vector<Need>& needs, const Grid& grid, const ColorList& colorInStage,
                              const Counts& storage) {
    return SpawnMatchedCapacity(needs, std::strong_ordering::equal, grid, colorInStage, storage);
}

bool Tray::SpawnMatchedCapacity(const std::vector<Need>& needs, std::strong_ordering wanted, const Grid& grid,
                                const ColorList& colorInStage, const Counts& storage) {
    std::vector<Need> unmatched;
    // Take `equal` with three places and needs of 3 and 5. If a shape of 3 fits the first truck's
    // colour it is dealt; if no shape of 5 fits the second, that truck goes to `unmatched` and is
    // offered shapes of 6 or more. Places still free are filled at random. Once no place is left,
    // the remaining needs count as unmatched too, which does no more than end the deal.
    for (const Need& need : needs) {
        const std::vector<const Shape*> candidates =
            placesLeft > 0 ? CapacityCandidates(need, grid, wanted) : std::vector<const Shape*>();
        if (candidates.empty()) {
            unmatched.push_back(need);
        } else {
            DealShape(*PickOne(candidates), nullptr, -1);
        }
    }
    return unmatched.empty() ? SpawnRandom(grid, colorInStage, storage)
                             : SpawnLargerCapacity(unmatched, grid, colorInStage, storage);
}

bool Tray::SpawnRandom(const Grid& grid, const ColorList& colorInStage, const Counts& storage) {
    while (placesLeft > 0) {
        // A chance of 3 asks for a coloured drone on draws 0, 1 and 2, three times in ten. A
        // failed coloured try uses up no place, so the loop simply draws again.
        if (Random::Range(0, tenths) < coloredDroneChance) {
            // When every draw asks for a coloured drone, a place that cannot have one takes a plain shape
            // instead; otherwise the next draw decides.
            if (!SpawnShapeWithColor(grid, colorInStage, storage) && coloredDroneChance >= tenths &&
                !SpawnShapeWithoutColor(grid)) {
                return false;
            }
        } else if (!SpawnShapeWithoutColor(grid)) {
            return false;
        }
    }
    return true;
}

bool Tray::SpawnShapeWithColor(const Grid& grid, const ColorList& colorInStage, const Counts& storage) {
    struct Candidate {
        const Shape* shape;
        int index;
    };
    // Each successful GetDroneColor call moves its colour to the back of the turn, even if no
    // shape then fits it, so further tries tend to bring other colours. A missing look also costs
    // a try.
    for (int attempt = 0; attempt < colorTries; ++attempt) {
        const Ref<GoalSO> look = GetDroneColor(colorInStage, storage);
        if (!look) {
            continue;
        }
        std::vector<Candidate> candidates;
        for (const Shape& shape : StageShapes()) {
            // Every drone that could carry the colour is a candidate of its own. A shape of 4 that
            // fits with any of them coloured gets four entries, and is four times as likely as a
            // fitting single drone.
            for (int j = 0; j < shape.Capacity(); ++j) {
                if (ValidateShapeWithColor(shape, grid, look->ColorType(), j)) {
                    candidates.push_back({&shape, j});
                }
            }
        }
        if (!candidates.empty()) {
            const Candidate& chosen = PickOne(candidates);
            DealShape(*chosen.shape, look, chosen.index);
            return true;
        }
    }
    return false;
}

// Box colours play no part here. A false result means that no shape of the stage fits the board,
// which ends the deal short.
bool Tray::SpawnShapeWithoutColor(const Grid& grid) {
    std::vector<const Shape*> candidates;
    for (const Shape& shape : StageShapes()) {
        if (ValidateShapeWithoutColor(shape, grid)) {
            candidates.push_back(&shape);
        }
    }
    if (candidates.empty()) {
        return false;
    }
    DealShape(*PickOne(candidates), nullptr, -1);
    return true;
}

// A stage index outside trayStages gives an empty pool, so that deals find no candidates instead
// of reading past the list.
const std::vector<Shape>& Tray::StageShapes() const {
    static const std::vector<Shape> none;
    if (currentTrayStage < 0 || currentTrayStage >= static_cast<int>(trayStages.size())) {
        return none;
    }
    return trayStages[static_cast<size_t>(currentTrayStage)].Shapes;
}

// Needs a free place. With no look, or an index outside the shape, all drones stay normal.
void Tray::DealShape(const Shape& shape, Ref<GoalSO> look, int coloredIndex) {
    std::vector<SpawnInfo> records;
    for (const Vector2Int& offset : shape.Drones()) {
        records.push_back({offset, nullptr});
    }
    if (look && coloredIndex >= 0 && coloredIndex < shape.Capacity()) {
        records[static_cast<size_t>(coloredIndex)].GoalSO = look;
    }

    // With three anchors, placesLeft runs 3, 2, 1 and the index 0, 1, 2, so places fill from left
    // to right. The count must therefore drop only after the anchor is read.
    const Ref<Transform> place = anchors[anchors.size() - static_cast<size_t>(placesLeft)];
    // The tray is made the parent because TakeBackTray looks for waiting groups among its
    // children.
    const Ref<DroneGroup> group = Instantiate(droneGroupPrefab, {.parent = GetObject()});
    group->Init(place, records);
    batch.push_back(group);
    --placesLeft;
}

bool Tray::ValidateForSpawn(const Shape& shape, const Grid& grid, ColorType color) {
    return FitsSomewhere(shape, grid, [color](int, const Box& box) { return box.ColorType() == color; });
}

bool Tray::ValidateShapeWithoutColor(const Shape& shape, const Grid& grid) {
    return FitsSomewhere(shape, grid, [](int, const Box&) { return true; });
}

bool Tray::ValidateShapeWithColor(const Shape& shape, const Grid& grid, ColorType color, int index) {
    // For index 1 in a shape of three, drones 0 and 2 take any unchained box and only drone 1
    // needs the colour.
    return FitsSomewhere(shape, grid, [color, index](int j, const Box& box) {
        return j != index || box.ColorType() == color;
    });
}

Ref<GoalSO> Tray::GetDroneColor(const ColorList& colorInStage, const Counts& storage) {
    // A colour qualifies when the stage uses it and its stored count is not zero.
    const auto eligible = [&](ColorType color) {
        int made = 0;
        return std::ranges::find(colorInStage, color) != colorInStage.end() &&
               storage.TryGetValue(color, made) && made != 0;
    };

    const size_t last = roundRobinColor.size() - 1;
    std::optional<size_t> taken;
    // Walks the turn from the front and takes each eligible colour with a chance of its weight out
    // of ten. With weights 3 and 10 in front, the first is taken on draws 0 to 2 and the second
    // otherwise. The colour at the very end is taken without a draw if eligible.
    for (size_t i = 0; i < roundRobinColor.size() && !taken; ++i) {
        const ColorType color = roundRobinColor[i];
        if (!eligible(color)) {
            continue;
        }
        int weight = 0;
        coloredDroneWeight.TryGetValue(color, weight);
        if (i == last || Random::Range(0, tenths) < weight) {
            taken = i;
        }
    }
    // Reached when every eligible colour lost its draw and the one at the end was not eligible.
    // The first eligible colour is then taken whatever its weight; with none at all, the turn
    // stays as it was.
    if (!taken) {
        const auto first = std::ranges::find_if(roundRobinColor, eligible);
        if (first == roundRobinColor.end()) {
            Log::Error("Error in GetDroneColor");
            return nullptr;
        }
        taken = static_cast<size_t>(first - roundRobinColor.begin());
    }

    // Copied out before the erase, which shifts the later colours forward. Taking the second of A,
    // B, C leaves A, C, B.
    const ColorType color = roundRobinColor[*taken];
    // The colour waits for its next turn at the back.
    roundRobinColor.erase(roundRobinColor.begin() + static_cast<std::ptrdiff_t>(*taken));
    roundRobinColor.push_back(color);
    return goalDictSO ? (*goalDictSO)[color] : nullptr;
}

}  // namespace Carrowind
