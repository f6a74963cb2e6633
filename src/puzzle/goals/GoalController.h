#pragma once

#include <memory>
#include <vector>

#include "engine/object/Payload.h"
#include "engine/scene/Component.h"
#include "puzzle/goals/Goal.h"
#include "puzzle/goals/GoalDictSO.h"
#include "puzzle/goals/GoalStage.h"

namespace Carrowind {

/// The two lanes of trucks. It brings each stage's trucks in from the level data, serves only the front
/// truck of each lane, moves a lane up when its front truck drives off, and wins the stage once both lanes
/// are empty. It also keeps the fragile colours that the boxes of a later stage still owe its trucks.
class GoalController : public Engine::Component {
public:
    using GoalList = std::vector<Engine::Ref<Goal>>;
    using ColorList = std::vector<ColorType>;
    enum class Lane { Upper, Lower };

    static void Describe(Engine::Type<GoalController>& type);

    /// Brings in the first stage's trucks.
    void Init();
    /// Brings in the trucks of a later stage.
    void HandleOnUpdateStage(int currentStage);

    /// When a truck is logically full, or the level is disabled ([]).
    void DisableGoal(const Engine::Payload& payload);
    /// When a truck is visually full: it leaves its lane.
    void EnableGoal(const Engine::Payload& payload);
    /// Moves the lane's trucks up to their queue places, after a short wait.
    void UpdateGoal(Lane lane);

    /// Puts fragile colours back on the list of those still to be made, as when boxes that trucks wait for
    /// are destroyed. From the second stage on the box controller draws from this very list.
    void ReturnFragileColors(const ColorList& colors);

    /// A new list: the front truck of the upper lane, then of the lower lane, leaving out an empty lane.
    GoalList CurrentGoal() const;
    /// The second truck of each lane that has one.
    GoalList NextGoal() const;
    /// Every queued truck, the lanes taken in turn: upper 0, lower 0, upper 1, lower 1...
    GoalList Goals() const;
    const GoalList& UpperGoals() const { return upperGoals; }
    const GoalList& LowerGoals() const { return lowerGoals; }
    const std::vector<GoalStage>& GoalStages() const { return goalStages; }
    Engine::Ref<GoalDictSO> GoalDict() const { return goalDict; }
    /// Shared with the box controller, which takes out each colour as it makes the box.
    std::shared_ptr<ColorList> FragileColor() const { return fragileColor; }
    bool EnableMoveToGoal() const { return upperEnableMoveToGoal || lowerEnableMoveToGoal; }
    bool IsIdle() const { return upperEnableMoveToGoal && lowerEnableMoveToGoal; }

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    void BuildStage(int stage);
    void BuildLane(const std::vector<GoalInfo>& infos, Lane lane, bool laterStage);
    Engine::Routine CompleteStage(bool laterStage);
    Engine::Routine MoveUp(Lane lane);
    Engine::Routine WinStage();
    GoalList& LaneOf(Lane lane) { return lane == Lane::Upper ? upperGoals : lowerGoals; }
    void SetLaneFlag(Lane lane, bool value);

    std::vector<GoalStage> goalStages;
    Engine::Ref<GoalDictSO> goalDict;
    Engine::Ref<Goal> goalPrefab;
    GoalList upperGoals;  ///< Front truck first.
    GoalList lowerGoals;
    float goalSpacing = 0;                       ///< Between queued trucks, along the lane.
    float initPos = 0;                           ///< How far beside its queue place a new truck is made.
    Engine::Ref<Engine::Transform> destination;  ///< Its local x is where trucks drive off to.
    bool upperEnableMoveToGoal = true;
    bool lowerEnableMoveToGoal = true;
    std::shared_ptr<ColorList> fragileColor = std::make_shared<ColorList>();  ///< One entry a box.
};

}  // namespace Carrowind
