#pragma once

#include <vector>

#include "engine/base/Vector.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "puzzle/PuzzleTypes.h"
#include "puzzle/board/CustomList.h"
#include "puzzle/drones/DroneInfo.h"
#include "puzzle/tray/SpawnInfo.h"

namespace Carrowind {

class BoardSlot;
class Box;

/// A shape of drones that the tray deals and the player drags onto the board. It rests in the tray packed
/// close, spreads to full tile spacing while dragged, and on a drop over boxes that all its drones may take
/// lets them take their boxes and announces the grab; the board finishes it.
class DroneGroup : public Engine::Component {
public:
    /// The board's slots, [x][y]; a read off the board gives none.
    using Grid = CustomList<CustomList<Engine::Ref<BoardSlot>>>;

    static void Describe(Engine::Type<DroneGroup>& type);

    /// Takes drones from the pool for the records, in order, and lets the group land on the tray anchor.
    void Init(Engine::Ref<Engine::Transform> anchor, const std::vector<SpawnInfo>& spawnInfos);

    /// Lifts the group and spreads its drones.
    void HandleOnStartDrag();
    /// Stops the lift where it is.
    void HandleOnEndDrag();
    /// Puts the group back in its tray place, packed, at once.
    void ReturnToTray();

    /// The preview of a drop with the anchor drone over `checkSlot`: whether it would be valid, and in
    /// `foundBoxes` every box that a drone could reach, even one that its drone refuses. Changes nothing.
    bool CheckSlot(Engine::Ref<BoardSlot> checkSlot, const Grid& grid,
                   std::vector<Engine::Ref<Box>>& foundBoxes) const;
    /// The drop: the drones take their boxes and DroneGroupEventCode::OnAnimateGrab is raised, or, when any
    /// drone cannot, the group goes back to the tray and nothing on the board changes.
    void HandleOnSlotSelected(Engine::Ref<BoardSlot> selectedSlot, const Grid& grid);
    /// Destroys the group's object once all its drones have left it.
    void SelfDestroy();

    /// Whether the shape, without regard to its anchor, lies somewhere on boxes of that colour only. Chains
    /// and boxes on the move are not considered.
    bool ValidateForSpawn(const Grid& grid, ColorType colorRequired) const;

    int Capacity() const { return static_cast<int>(drones.size()); }
    const std::vector<DroneInfo>& Drones() const { return drones; }
    Engine::Vector3 Center() const { return center; }
    /// Whether the shape may be picked up: from its landing in the tray until it is dropped.
    bool IsDroneReady() const { return isDroneReady; }
    /// Where the group rests so that the shape's middle sits on its tray anchor.
    Engine::Vector3 TrayPos() const;
    /// The group's origin is the anchor drone.
    Engine::Vector3 AnchorDronePos() const;

private:
    Engine::Vector3 CompactPosition(Engine::Vector2Int index) const;
    Engine::Vector3 FullPosition(Engine::Vector2Int index) const;
    Engine::Ref<BoardSlot> TargetSlot(const DroneInfo& drone, Engine::Ref<BoardSlot> selectedSlot,
                                      const Grid& grid) const;
    /// The box on the drone's target that passes every test but the drone's own, or none.
    Engine::Ref<Box> ReachableBox(const DroneInfo& drone, Engine::Ref<BoardSlot> selectedSlot,
                                  const Grid& grid) const;
    void BuildDrones(const std::vector<SpawnInfo>& spawnInfos);
    void Land();
    void OnLanded();
    void TakeBoxes(Engine::Ref<BoardSlot> selectedSlot, const Grid& grid);
    Engine::Routine DestroyWhenEmpty();

    Engine::Vector3 TileSize{1, 1, 1};
    std::vector<DroneInfo> drones;  ///< The first is the anchor drone.
    Engine::Ref<Engine::Transform> anchor;
    Engine::Vector3 center;       ///< The shape's middle in compact units, before re-centring.
    Engine::Vector3 droneAnchor;  ///< The anchor drone's compact position before re-centring.
    Engine::Vector2Int anchorIndex{0, 0};
    bool isDroneReady = false;
    Engine::TweenSequence sequence;  ///< The lift of a drag.
};

}  // namespace Carrowind
