#pragma once

#include <compare>
#include <vector>

#include "core/data/SerializedDictionary.h"
#include "engine/object/Payload.h"
#include "engine/scene/Component.h"
#include "puzzle/board/BoxController.h"
#include "puzzle/drones/DroneGroup.h"
#include "puzzle/goals/GoalController.h"
#include "puzzle/goals/GoalDictSO.h"
#include "puzzle/tray/Shape.h"

namespace Carrowind {

/// The three places at the foot of the board where shapes of drones wait to be dragged. It deals a batch of
/// shapes, one a place, and the next batch once the player has used them all: first the level's hand-made
/// shapes, then shapes chosen against what the trucks still need and what lies on the board, some carrying
/// one coloured drone. A refresh or a new stage takes the waiting shapes back and deals anew.
class Tray : public Engine::Component {
public:
    using Grid = DroneGroup::Grid;
    using GoalList = GoalController::GoalList;
    using ColorList = BoxController::ColorList;
    using Counts = BoxController::Counts;

    static void Describe(Engine::Type<Tray>& type);

    /// At the start of a level: every colour joins the coloured drones' turn, and the first batch is dealt.
    void Init(const Grid& grid, const GoalList& currentGoal, const ColorList& colorInStage,
              const Counts& storage);
    /// A shape of the batch has been dropped; the last one brings the next batch.
    void HandleOnGrab(const Grid& grid, const GoalList& currentGoal, const ColorList& colorInStage,
                      const Counts& storage);
    /// The board has refilled its columns. A tray left empty by a deal that found nothing deals again.
    void HandleOnRefill(const Grid& grid, const GoalList& currentGoal, const ColorList& colorInStage,
                        const Counts& storage);
    /// Takes back the waiting shapes and deals from the new stage's pool.
    void HandleOnUpdateStage(int currentStage, const Grid& grid, const GoalList& currentGoal,
                             const ColorList& colorInStage, const Counts& storage);
    /// Takes back the waiting shapes, deals anew and reports the power-up used.
    void PowerUp_Refresh(const Grid& grid, const GoalList& currentGoal, const ColorList& colorInStage,
                         const Counts& storage);
    /// One batch. `init` marks the first of the level, which follows its own strategy.
    void SpawnDroneGroup(const Grid& grid, const GoalList& currentGoal, const ColorList& colorInStage,
                         const Counts& storage, bool init);

    /// Whether the shape lies somewhere on unchained boxes, all of that colour.
    static bool ValidateForSpawn(const Shape& shape, const Grid& grid, ColorType color);
    /// Whether the shape lies somewhere on unchained boxes.
    static bool ValidateShapeWithoutColor(const Shape& shape, const Grid& grid);
    /// Whether the shape lies somewhere on unchained boxes with one of that colour under its drone `index`.
    static bool ValidateShapeWithColor(const Shape& shape, const Grid& grid, ColorType color, int index);

    /// The next coloured drone's look, taken in turn from the colours already made in this stage; none
    /// when there are none.
    Engine::Ref<GoalSO> GetDroneColor(const ColorList& colorInStage, const Counts& storage);

    int CurrentDroneGroup() const { return currentDroneGroup; }
    int CurrentTrayStage() const { return currentTrayStage; }
    const std::vector<ColorType>& RoundRobinColor() const { return roundRobinColor; }
    const std::vector<Engine::Ref<Engine::Transform>>& Anchors() const { return anchors; }
    const std::vector<TrayStage>& TrayStages() const { return trayStages; }
    const std::vector<Shape>& InitShapes() const { return initShapes; }
    Engine::Ref<GoalDictSO> GoalDict() const { return goalDictSO; }

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    /// Which shapes a deal after the hand-made ones prefers.
    enum Strategy { RandomFill = 0, LargerCapacity = 1, SmallerCapacity = 2, EqualCapacity = 3 };

    /// A truck still waiting for boxes.
    struct Need {
        int count = 0;
        ColorType color = ColorType::Red;
    };

    /// The deal after the hand-made shapes; false when it ends short, without announcing the batch.
    bool DealByStrategy(const Grid& grid, const GoalList& currentGoal, const ColorList& colorInStage,
                        const Counts& storage, bool init);
    bool SpawnLargerCapacity(const std::vector<Need>& needs, const Grid& grid, const ColorList& colorInStage,
                             const Counts& storage);
    bool SpawnSmallerCapacity(const std::vector<Need>& needs, const Grid& grid, const ColorList& colorInStage,
                              const Counts& storage);
    bool SpawnEqualCapacity(const std::vector<Need>& needs, const Grid& grid, const ColorList& colorInStage,
                            const Counts& storage);
    /// Deals each truck a shape whose size compares to its need as `wanted`; the trucks left without one are
    /// offered larger shapes.
    bool SpawnMatchedCapacity(const std::vector<Need>& needs, std::strong_ordering wanted, const Grid& grid,
                              const ColorList& colorInStage, const Counts& storage);
    bool SpawnRandom(const Grid& grid, const ColorList& colorInStage, const Counts& storage);
    bool SpawnShapeWithColor(const Grid& grid, const ColorList& colorInStage, const Counts& storage);
    bool SpawnShapeWithoutColor(const Grid& grid);
    /// The stage's shapes that lie on boxes of the truck's colour and whose size compares to its need as
    /// `wanted`.
    std::vector<const Shape*> CapacityCandidates(const Need& need, const Grid& grid,
                                                 std::strong_ordering wanted) const;
    const std::vector<Shape>& StageShapes() const;

    void DealShape(const Shape& shape, Engine::Ref<GoalSO> look, int coloredIndex);
    void TakeBackTray();
    void OnAnimateGrab(const Engine::Payload& payload);

    int initDronePriority = 0;
    std::vector<Shape> initShapes;
    std::vector<ColorType> roundRobinColor;
    Engine::Ref<GoalDictSO> goalDictSO;
    int dronePriority = 0;
    int coloredDroneChance = 0;  ///< Out of 10.
    Quenloft::SerializedDataStructure::SerializedDictionary<ColorType, int> coloredDroneWeight;  ///< Of 10.
    std::vector<TrayStage> trayStages;
    std::vector<Engine::Ref<Engine::Transform>> anchors;  ///< Left to right.
    Engine::Ref<DroneGroup> droneGroupPrefab;
    int currentTrayStage = 0;
    int currentDroneGroup = 0;  ///< Groups of the last batch still in the tray.

    int placesLeft = 0;                            ///< Of the deal in progress.
    std::vector<Engine::Ref<DroneGroup>> batch;    ///< Of the deal in progress.
    std::vector<Engine::Ref<DroneGroup>> dropped;  ///< Dropped on the board; their boxes are taken.
    /// The last deal found nothing, so no drop will ever bring the next one: the board's refill must.
    bool awaitingRefill = false;
    bool awaitingInit = false;  ///< That empty deal was the level's first.
};

}  // namespace Carrowind
