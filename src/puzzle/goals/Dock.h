#pragma once

#include <memory>
#include <vector>

#include "core/data/SerializedDictionary.h"
#include "engine/object/Payload.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "puzzle/PuzzleTypes.h"
#include "puzzle/drones/DroneOnSlot.h"
#include "puzzle/goals/GoalController.h"

namespace Carrowind {

/// The row of parking slots between the board and the truck lanes. Every loaded drone is handed to it: it
/// sends the drone to a current truck of its box's colour that has a place for it, else parks it in a free
/// slot (packed in colour order, then arrival order), else lets it hover. It also holds the level's lose
/// rule, tested each frame: a drone hovers, none is on its way to a truck, and a current truck still waits.
class Dock : public Engine::Component {
public:
    using Record = std::shared_ptr<DroneOnSlot>;
    using Records = std::vector<Record>;

    static constexpr int INIT_DOCK_SLOT = 6;
    static constexpr int MAX_DOCK_SLOT = 8;
    /// The longest horizontal distance that still lengthens a flight to a slot.
    static constexpr float MAX_DISTANCE = 4.0f;
    /// A glide of MAX_DISTANCE or more, and the glide to a truck.
    static constexpr float MAX_DURATION = 4.0f / 7.0f;
    /// A full rise or settle.
    static constexpr float MAX_FLY_DURATION = 0.4f;

    static void Describe(Engine::Type<Dock>& type);

    /// At level set-up: six slots and an empty list for each colour.
    void Init();
    /// Takes loaded drones (each holding its box), in order, and routes them.
    void AddDroneToDock(const std::vector<Engine::Ref<Drone>>& drones);
    /// Sends held drones to the current trucks, the fuller truck first, then parks the rest.
    void CheckPossibleDroneToGoal();
    /// Packs the held drones into the slots and lets those without one hover.
    void MoveDrone();
    /// The lose rule.
    void CheckFullDock();
    /// At a stage change: every held drone flies off with its box, and the lose rule waits
    /// `updateStageDuration`.
    void HandleOnUpdateStage(float updateStageDuration);
    /// One more slot, up to eight.
    void PowerUp_ExtraSlot();
    /// Rebuilds the slot row for `currentDockSlot` slots.
    void GenerateSlot();

    void HandleOnDroneFlyToGoal(const Engine::Payload& payload);
    void HandleOnDroneEndFlyToGoal(const Engine::Payload& payload);

    const Quenloft::SerializedDataStructure::SerializedDictionary<ColorType, Records>& DronesOnDock() const {
        return dronesOnDock;
    }
    const Records& DronesInWaiting() const { return dronesInWaiting; }
    const Records& MovingDrones() const { return movingDrones; }
    const std::vector<Engine::Ref<Engine::Transform>>& Slots() const { return slots; }
    bool IsFullDock() const { return isFullDock; }

    /// Where slot `index` of a row of `count` sits along the dock's right axis: the row is centred.
    float SlotX(int index, int count) const;

protected:
    void OnWake() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::Transform> MakeSlot(int index, int count);
    void Hover(const Record& record);
    void SendOff(const Record& record);
    Engine::Routine HoldLoseRule(float seconds);

    Quenloft::SerializedDataStructure::SerializedDictionary<ColorType, Records> dronesOnDock;
    Records dronesInWaiting;
    Records movingDrones;
    std::vector<Engine::Ref<Engine::Transform>> slots;
    int currentDockSlot = INIT_DOCK_SLOT;
    Engine::Ref<Engine::Transform> dockSlotPrefab;
    float slotGap = 1;
    Engine::Ref<GoalController> goalController;
    bool inUpdate = false;
    bool isFullDock = false;
};

}  // namespace Carrowind
