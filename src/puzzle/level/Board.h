#pragma once

#include <string>
#include <vector>

#include "engine/base/Vector.h"
#include "engine/object/Payload.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "puzzle/PuzzleTypes.h"
#include "puzzle/board/Column.h"
#include "puzzle/drones/DroneGroup.h"
#include "puzzle/level/BoardLayout.h"

namespace Carrowind {

class BoxController;
class Dock;
class Drone;
class GoalController;
class GoalDictSO;
class Tray;

/// The board of the level and the hub of the puzzle: it owns the grid of slots and its columns, sets the
/// level up, lays out the tray, dock and truck lanes around the board, lets the drones of a valid drop take
/// their boxes, loosens the chains next to them and refills the columns. Between stages it clears part of the
/// board with bombs or rockets, and it carries out the four power-ups.
class Board : public Engine::Component {
public:
    /// The height at which drones hover.
    static constexpr float DRONE_HEIGHT = 2.0f;

    static void Describe(Engine::Type<Board>& type);

    /// Starts the set-up: the columns fill, the tray deals and the board is laid out.
    void Init();
    void EnableBoard() { isBoardReady = true; }
    void DisableBoard() { isBoardReady = false; }

    /// The change to `currentStage` (1 for the second stage). Returns how long the clearing of the finished
    /// stage lasts, in seconds; the refill and the new stage's deal wait that long.
    float HandleOnUpdateStage(int currentStage);
    /// After `delay` seconds every column closes up and refills, for the trucks current then.
    void FillBoard(float delay);

    /// Listener of DroneGroupEventCode::OnAnimateGrab: [list of Drone, DroneGroup].
    void HandleMoveDroneToTarget(const Engine::Payload& parameters);
    /// Listener of UIEventCode::OnClickPowerUpButton: [PowerUpType].
    void HandleOnUsePowerUp(const Engine::Payload& parameters);
    void UsePowerUpRefresh();
    void UsePowerUpExtraSlot();
    /// Hands over to the pick-up handler, which waits for the player to tap a box.
    void UsePowerUpPickUp();
    void UsePowerUpDynamite();

    /// The slots, [x][y]: x across the columns, y along a column from the front.
    const DroneGroup::Grid& Grid() const { return grid; }
    /// Whether the board, as drawn or as authored, has a slot at the cell; also before it wakes.
    bool HasSlot(Engine::Vector2Int cell) const;
    /// Refuses a drawn level that cannot be played: its board, and each stage's colours, trucks and shapes
    /// weighed against each other. Throws an InvalidField that blames the component whose field is wrong.
    void CheckLevel() const;
    /// Whether the level draws its board as rows, and so can be weighed before it wakes.
    bool IsDrawn() const { return !layout.Empty(); }
    const std::vector<Column>& Columns() const { return columns; }
    Engine::Vector3 TileSize() const { return tileSize; }
    int Width() const { return width; }
    int Length() const { return length; }
    bool IsBoardReady() const { return isBoardReady; }
    Engine::Ref<Carrowind::BoxController> GetBoxController() const { return boxController; }
    Engine::Ref<Carrowind::GoalController> GetGoalController() const { return goalController; }
    Engine::Ref<Carrowind::Dock> GetDock() const { return dock; }
    Engine::Ref<Carrowind::Tray> GetTray() const { return tray; }

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    /// How long after a drop, or after a clearing, the columns close up and refill.
    static constexpr float refillSeconds = 0.5f;

    /// Slot spacing puts the middle of the board at the board's origin: (index + 0.5 - count / 2) tiles.
    static float Centred(int index, int count, float tile);

    struct StageBoxes;

    void CheckLayout() const;
    void CheckStages() const;
    /// Throws when a box of `color` could not be painted or counted; `where` begins the message.
    void CheckBoxColor(ColorType color, const Engine::Object& owner, const std::string& field, int item,
                       const std::string& where) const;
    void CheckTrayLooks() const;
    void CheckStageDeals(size_t stage) const;
    StageBoxes CheckedStageBoxes(size_t stage) const;
    void CheckStageTrucks(size_t stage, const StageBoxes& boxes) const;
    /// Builds the slots, grid and columns that the layout draws, when it draws any.
    void BuildFromLayout();
    void Subscribe(bool on);

    Engine::Routine SetUp();
    void FixBoardSize();
    /// The middle of the drawn board, from which the cells are laid out: the props are placed from it too,
    /// so that they fall and fly over the cells that they clear.
    Engine::Vector3 CellOrigin() const;
    void FillNow();
    void TakeBoxes(const std::vector<Engine::Ref<Drone>>& drones, Engine::Ref<DroneGroup> group);
    void Unchain(const std::vector<Engine::Ref<Drone>>& drones);

    /// Clears the board after `finishedStage` and returns the duration.
    float HandleOnClearStage(int finishedStage);
    float BombClear(int width, int length, int bombs);
    void DropBomb(Engine::Vector2Int centre, int width, int length, float delay);
    float RocketClear(int width, int length);
    /// Empties the cell; its box, if any, returns to the pool after `delay`. Tells whether there was a box.
    bool ClearCell(int x, int y, float delay);
    void LaunchRocket(Engine::Vector3 from, Engine::Vector3 to, float duration, bool across);
    /// The new stage's first deal, once the clearing is over.
    Engine::Routine FinishStageChange(int stage, float duration);
    /// The colours of the trucks' fragile boxes that are about to be destroyed, handed back to be made again.
    void ReturnFragile(const std::vector<Engine::Ref<Box>>& boxes);

    Engine::Vector3 tileSize{1, 1, 0.5f};
    int width = 0;
    int length = 0;
    Engine::Ref<GoalDictSO> goalDict;
    DroneGroup::Grid grid;
    std::vector<Column> columns;
    BoardLayout layout;
    Engine::Ref<Carrowind::BoxController> boxController;
    Engine::Ref<Carrowind::GoalController> goalController;
    Engine::Ref<Carrowind::Dock> dock;
    Engine::Ref<Carrowind::Tray> tray;
    Engine::Ref<Engine::Transform> slotContainer;
    bool isBoardReady = false;
    Engine::Ref<Engine::SceneObject> rocketPrefab;
    Engine::Ref<Engine::SceneObject> bombPrefab;
    Engine::Ref<Engine::SceneObject> dynamitePrefab;
};

}  // namespace Carrowind
