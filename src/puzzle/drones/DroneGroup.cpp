/*
 * Builds a shape of drones from spawn records, moves it between tray and board, and settles a
 * drop. Three sets of coordinates meet here: the shape's own grid offsets, compact positions for
 * the tray and full tile positions for the board, the last two measured from the anchor drone once
 * BuildDrones has finished. A drop first checks all drones and then changes the board, so it
 * happens whole or not at all. Drag tweens on the drones' transforms lie outside `sequence` and
 * have to be killed separately.
 */
#include "puzzle/drones/DroneGroup.h"

#include <algorithm>

#include "core/events/GameEventHandler.h"
#include "core/helpers/GameObjectExt.h"
#include "engine/content/Type.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "puzzle/PuzzleEventCodes.h"
#include "puzzle/board/BoardSlot.h"
#include "puzzle/board/Box.h"
#include "puzzle/drones/ColoredDrone.h"
#include "puzzle/level/DronePooling.h"

using namespace Engine;
using Quenloft::Events::GameEventHandler;

namespace Carrowind {
namespace {

/// In the tray the drones stand this much closer than on the board.
constexpr float compactFactor = 1.5f;
/// Around the compact shape, so that a press between two drones still takes it.
constexpr float colliderMargin = 0.5f;
constexpr float landingHeight = 3;
constexpr float landingSeconds = 0.5f;
constexpr float liftHeight = 2;
constexpr float liftSeconds = 0.5f;
constexpr float spreadSeconds = 0.15f;

// A cell off the board is harmless: a bad x reads as an empty column, and reading that column
// gives no slot.
Ref<Box> BoxAt(const DroneGroup::Grid& grid, Vector2Int cell) {
    const Ref<BoardSlot> slot = grid[cell.x][cell.y];
    return slot ? slot->BoxOnSlot() : nullptr;
}

}  // namespace

void DroneGroup::Describe(Type<DroneGroup>& type) {
    type.Field("TileSize", &DroneGroup::TileSize);
}

void DroneGroup::Init(Ref<Transform> trayAnchor, const std::vector<SpawnInfo>& spawnInfos) {
    // This has to come first, because TrayPos depends on the middle and the anchor offset worked
    // out there.
    BuildDrones(spawnInfos);

    anchor = trayAnchor;
    isDroneReady = false;
    GetTransform()->SetPosition(TrayPos() + Vector3(0, landingHeight, 0));
    for (const DroneInfo& info : drones) {
        info.Drone->StartFly();
    }
    Land();
}

void DroneGroup::BuildDrones(const std::vector<SpawnInfo>& spawnInfos) {
    // The offsets are laid out as they are; the anchor drone is moved to the origin afterwards.
    droneAnchor = Vector3();
    // Both corners start at (0, 0), so the bounds include that cell even if no drone stands on it.
    Vector2Int smallest{0, 0};
    Vector2Int largest{0, 0};
    for (const SpawnInfo& info : spawnInfos) {
        Ref<Drone> drone;
        if (info.GoalSO) {
            const Ref<ColoredDrone> colored =
                DronePooling::Instance()->Get(DroneType::COLORED).As<ColoredDrone>();
            colored->SetColor(info.GoalSO);
            drone = colored;
        } else {
            drone = DronePooling::Instance()->Get(DroneType::NORMAL);
        }
        // A pooled drone may still carry the scale, rotation and place of its last use, so all
        // three are set anew under the group.
        const Ref<Transform> transform = drone->GetTransform();
        transform->SetParent(GetTransform(), Keep::LocalPlacement);
        transform->SetLocalScale(Vector3(1));
        transform->SetLocalRotation(Quaternion(1, 0, 0, 0));
        transform->SetLocalPosition(CompactPosition(info.LocalIndex));
        drones.push_back({drone, info.LocalIndex});
        smallest = glm::min(smallest, info.LocalIndex);
        largest = glm::max(largest, info.LocalIndex);
    }

    // The collider and the shape's middle are in compact units, whatever the tile size.
    const Vector2 middle = Vector2(smallest + largest) / 2.0f / compactFactor;
    center = Vector3(middle.x, 0, middle.y);
    const Ref<BoxCollider> collider = GameObjectExtensions::GetOrAddComponent<BoxCollider>(GetObject());
    // Two drones at (0, 0) and (1, 0) lie 1 / 1.5 = 0.67 apart, which gives a collider 1.17 by
    // 0.5. The margin also keeps a single drone's collider from having no extent.
    const Vector2 extent = Vector2(largest - smallest) / compactFactor + colliderMargin;
    collider->SetSize({extent.x, collider->Size().y, extent.y});

    if (!drones.empty()) {
        // Only x and z are taken, so the shift below leaves the drones' height alone. From here
        // CompactPosition subtracts this offset as well and agrees with the shifted places.
        droneAnchor = drones.front().Drone->GetTransform()->LocalPosition() * Vector3(1, 0, 1);
        anchorIndex = drones.front().LocalTileIndex;
    }
    for (const DroneInfo& info : drones) {
        const Ref<Transform> transform = info.Drone->GetTransform();
        transform->SetLocalPosition(transform->LocalPosition() - droneAnchor);
    }
    // The collider shifts by the same offset as the drones and so stays around them.
    collider->SetCenter(center - droneAnchor);
}

void DroneGroup::Land() {
    Tweens::MoveY(GetTransform(), TrayPos().y, landingSeconds)
        .SetEase(Ease::Linear)
        .OnComplete({this, &DroneGroup::OnLanded});
}

void DroneGroup::OnLanded() {
    isDroneReady = true;
    for (const DroneInfo& info : drones) {
        info.Drone->StopFly();
    }
}

// Lift and spread run side by side: the group rises to world height 2 while its drones move out
// from compact to full spacing around the anchor drone, which stays at the group's origin.
void DroneGroup::HandleOnStartDrag() {
    sequence.Kill();
    sequence = Tweens::Sequence(this).Append(
        Tweens::MoveY(GetTransform(), liftHeight, liftSeconds).SetEase(Ease::OutFlash));
    for (const DroneInfo& info : drones) {
        info.Drone->StartFly();
        Tweens::LocalMove(info.Drone->GetTransform(), FullPosition(info.LocalTileIndex), spreadSeconds);
    }
}

void DroneGroup::HandleOnEndDrag() {
    sequence.Kill();
}

void DroneGroup::ReturnToTray() {
    sequence.Kill();
    GetTransform()->SetPosition(TrayPos());
    for (const DroneInfo& info : drones) {
        info.Drone->StopFly();
        // A spread that is still running would pull the drone out of the packed place set on the
        // next line.
        Tweens::Kill(info.Drone->GetTransform());
        info.Drone->GetTransform()->SetLocalPosition(CompactPosition(info.LocalTileIndex));
    }
}

bool DroneGroup::CheckSlot(Ref<BoardSlot> checkSlot, const Grid& grid,
                           std::vector<Ref<Box>>& foundBoxes) const {
    foundBoxes.clear();
    bool isValid = true;
    // Every drone is looked at, so that the preview can show all the boxes within reach.
    for (const DroneInfo& info : drones) {
        const Ref<Box> box = ReachableBox(info, checkSlot, grid);
        if (!box) {
            isValid = false;
            continue;
        }
        foundBoxes.push_back(box);
        // The drone is asked before `isValid` is read, and one refusal keeps the result false. If
        // the second of three drones refuses its box, all three boxes are listed and the answer is
        // false.
        isValid = info.Drone->ValidateDrone({box->ColorType()}) && isValid;
    }
    return isValid;
}

void DroneGroup::HandleOnSlotSelected(Ref<BoardSlot> selectedSlot, const Grid& grid) {
    // All drones are tested before any box is taken. Taking boxes in the same pass would leave the
    // board half changed when a later drone fails.
    for (const DroneInfo& info : drones) {
        const Ref<Box> box = ReachableBox(info, selectedSlot, grid);
        if (!box || !info.Drone->ValidateDrone({box->ColorType()})) {
            ReturnToTray();
            return;
        }
    }
    // The shape is spent: while it rises with its boxes and its drones leave it for the dock, a press on it
    // must not take it up again and drop it a second time.
    isDroneReady = false;
    // The boxes must be in the drones' hold before the event goes out, since AnimateGrab reports
    // an error for a drone without one.
    TakeBoxes(selectedSlot, grid);

    std::vector<Ref<Drone>> grabbing;
    grabbing.reserve(drones.size());
    for (const DroneInfo& info : drones) {
        grabbing.push_back(info.Drone);
    }
    GameEventHandler::Invoke(DroneGroupEventCode::OnAnimateGrab, {grabbing, Ref<DroneGroup>(this)});
}

// Requires that every drone has a reachable box, as the caller has just checked; slots and boxes
// are used here without a test. The group snaps over the slot at its present height, and the
// drones go straight to full spacing even if the spread had not finished.
void DroneGroup::TakeBoxes(Ref<BoardSlot> selectedSlot, const Grid& grid) {
    const Vector3 over = selectedSlot->GetTransform()->Position();
    const Ref<Transform> transform = GetTransform();
    transform->SetPosition({over.x, transform->Position().y, over.z});

    const int highlight = Layers::Find("FTUE");
    for (const DroneInfo& info : drones) {
        Tweens::Kill(info.Drone->GetTransform());
        info.Drone->GetTransform()->SetLocalPosition(FullPosition(info.LocalTileIndex));

        const Ref<BoardSlot> slot = TargetSlot(info, selectedSlot, grid);
        const Ref<Box> box = slot->BoxOnSlot();
        info.Drone->SetHoldingBox(box);
        // A box on the highlight layer goes back to the default layer as it leaves the board.
        if (box->GetObject()->Layer() == highlight) {
            GameObjectExt::SetLayer(box->GetObject(), Layers::defaultLayer, true);
        }
        // The box stays where it stands until its drone takes it.
        slot->SetBoxOnSlot(nullptr);
    }
}

void DroneGroup::SelfDestroy() {
    StartRoutine(DestroyWhenEmpty());
}

Routine DroneGroup::DestroyWhenEmpty() {
    // The dock takes the drones over one by one; what is left is an empty shape.
    co_await Until([this] { return GetComponentsInChildren<Drone>(Search::ActiveOnly).empty(); });
    Destroy(GetObject());
}

// Tries the shape's (0, 0) offset on each cell in turn. With offsets (0, 0) and (1, 0), the last
// column cannot fit, because the second drone finds no slot there. A shape without drones fits the
// first cell tried.
bool DroneGroup::ValidateForSpawn(const Grid& grid, ColorType colorRequired) const {
    for (int x = 0; x < grid.Count(); ++x) {
        for (int y = 0; y < grid[x].Count(); ++y) {
            const bool fits = std::ranges::all_of(drones, [&](const DroneInfo& info) {
                const Ref<Box> box = BoxAt(grid, Vector2Int(x, y) + info.LocalTileIndex);
                return box && box->ColorType() == colorRequired;
            });
            if (fits) {
                return true;
            }
        }
    }
    return false;
}

Vector3 DroneGroup::TrayPos() const {
    // `center` times the tile size is the middle seen from the grid's origin, but the group's
    // origin is the anchor drone, hence the added offset. With tile size 1 and drones at (0, 0)
    // and (1, 0), the middle is at 0.33: the group rests 0.33 below the tray anchor in x if the
    // first drone is the anchor, and 0.33 above it if the second is.
    return anchor->Position() - center * TileSize + droneAnchor;
}

Vector3 DroneGroup::AnchorDronePos() const {
    return GetTransform()->Position();
}

Vector3 DroneGroup::CompactPosition(Vector2Int index) const {
    return Vector3(TileSize.x * index.x / compactFactor, 0, TileSize.z * index.y / compactFactor) -
           droneAnchor;
}

Vector3 DroneGroup::FullPosition(Vector2Int index) const {
    const Vector2Int offset = index - anchorIndex;
    return {TileSize.x * offset.x, 0, TileSize.z * offset.y};
}

Ref<BoardSlot> DroneGroup::TargetSlot(const DroneInfo& info, Ref<BoardSlot> selectedSlot,
                                      const Grid& grid) const {
    // With the anchor at offset (1, 0) and slot (3, 2) selected, the drone at (0, 0) aims at cell
    // (2, 2).
    const Vector2Int cell = selectedSlot->SlotIndex() + info.LocalTileIndex - anchorIndex;
    return grid[cell.x][cell.y];
}

Ref<Box> DroneGroup::ReachableBox(const DroneInfo& info, Ref<BoardSlot> selectedSlot,
                                  const Grid& grid) const {
    const Ref<BoardSlot> slot = TargetSlot(info, selectedSlot, grid);
    const Ref<Box> box = slot ? slot->BoxOnSlot() : nullptr;
    // A box that is not clickable or is chained counts as no box at all, so it blocks the drop and
    // is left out of the preview.
    if (!box || !box->EnableClick() || box->IsChained()) {
        return nullptr;
    }
    return box;
}

}  // namespace Carrowind
