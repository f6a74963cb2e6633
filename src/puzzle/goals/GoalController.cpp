/*
 * Builds a stage's trucks into an upper and a lower lane, slides them in and raises the events
 * that tell the rest of the puzzle about the lanes. BuildStage closes both lanes and fills them,
 * and CompleteStage opens them after a wait. From then on a truck passes through two events:
 * logically full closes its lane through DisableGoal, visually full takes it out of the lane
 * through EnableGoal, which opens the lane again or, with both lanes empty, starts the win. The
 * order of a lane's list is its queue, so index 0 is the truck being served.
 */
#include "puzzle/goals/GoalController.h"

#include <algorithm>

#include "core/events/GameEventHandler.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Type.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "puzzle/PuzzleEventCodes.h"

using namespace Engine;
using Quenloft::Events::GameEventHandler;

namespace Carrowind {
namespace {

constexpr float laneOffset = 1;  ///< Each lane's distance from the controller, along its forward axis.
// Used both for driving in and for moving up. CompleteStage waits settleSeconds, which is equally
// long, so a longer slide alone would open the lanes while trucks still move.
constexpr float slideSeconds = 1;
constexpr float settleSeconds = 1;  ///< From a stage's trucks being made to their being served.
constexpr float moveUpDelay = 0.2f;
constexpr float winDelay = 1;

bool Remove(GoalController::GoalList& lane, Ref<Goal> goal) {
    const auto found = std::ranges::find(lane, goal);
    if (found == lane.end()) {
        return false;
    }
    // Erasing keeps the order of the rest, so the truck behind the erased front becomes the new
    // front.
    lane.erase(found);
    return true;
}

}  // namespace

void GoalController::Describe(Type<GoalController>& type) {
    type.Field("goalStages", &GoalController::goalStages);
    type.Field("goalDict", &GoalController::goalDict);
    type.Field("goalPrefab", &GoalController::goalPrefab);
    type.Field("goalSpacing", &GoalController::goalSpacing);
    type.Field("initPos", &GoalController::initPos);
    type.Field("destination", &GoalController::destination);
}

void GoalController::OnWake() {
    GameEventHandler::AddActionEvent(GoalEventCode::OnFull_Logic, {this, &GoalController::DisableGoal});
    GameEventHandler::AddActionEvent(CW_LevelControllerEventCode::OnDisableLevel,
                                     {this, &GoalController::DisableGoal});
    GameEventHandler::AddActionEvent(GoalEventCode::OnFull_Visual, {this, &GoalController::EnableGoal});
}

// Mirrors OnWake pair for pair: a listener added there needs its removal here, with the same code
// and the same method.
void GoalController::OnDestroy() {
    GameEventHandler::RemoveActionEvent(GoalEventCode::OnFull_Logic, {this, &GoalController::DisableGoal});
    GameEventHandler::RemoveActionEvent(CW_LevelControllerEventCode::OnDisableLevel,
                                        {this, &GoalController::DisableGoal});
    GameEventHandler::RemoveActionEvent(GoalEventCode::OnFull_Visual, {this, &GoalController::EnableGoal});
}

void GoalController::Init() {
    BuildStage(0);
}

void GoalController::HandleOnUpdateStage(int currentStage) {
    BuildStage(currentStage);
}

// Expects both lanes to be empty, since BuildLane counts queue places from 0 and appends to the
// lists. A stage number outside the level data, negative ones included, makes at() throw before a
// flag or lane has changed.
void GoalController::BuildStage(int stage) {
    const GoalStage& goalStage = goalStages.at(static_cast<size_t>(stage));
    const bool laterStage = stage > 0;
    upperEnableMoveToGoal = false;
    lowerEnableMoveToGoal = false;
    BuildLane(goalStage.UpperGoalInfos, Lane::Upper, laterStage);
    BuildLane(goalStage.LowerGoalInfos, Lane::Lower, laterStage);
    StartTask(this, CompleteStage(laterStage));
}

void GoalController::BuildLane(const std::vector<GoalInfo>& infos, Lane lane, bool laterStage) {
    const float side = lane == Lane::Upper ? laneOffset : -laneOffset;
    for (size_t k = 0; k < infos.size(); ++k) {
        const GoalInfo& info = infos[k];
        // The front truck queues at 0 and the others at negative x. With a goalSpacing of 3 and an
        // initPos of 10, the third truck (k = 2) is made at x = 4 and slides to -6.
        const float queuePlace = -static_cast<float>(k) * goalSpacing;
        const Ref<Goal> goal = Instantiate(goalPrefab, {.parent = GetObject()});
        const Ref<Transform> transform = goal->GetTransform();
        transform->SetLocalPosition({initPos + queuePlace, 0, side});
        Tweens::LocalMoveX(transform, queuePlace, slideSeconds);

        goal->Init((*goalDict)[info.ColorType], info.FragileNeeded);
        // The first stage's fragile boxes come from the box controller's own list.
        if (laterStage) {
            // One entry for each fragile box, so a FragileNeeded of 2 adds the colour twice. The
            // clamp matters because a negative count cast to size_t would become a huge one.
            fragileColor->insert(fragileColor->end(), static_cast<size_t>(std::max(info.FragileNeeded, 0)),
                                 info.ColorType);
        }
        goal->SetDestination(destination->LocalPosition().x);
        LaneOf(lane).push_back(goal);
    }
}

Routine GoalController::CompleteStage(bool laterStage) {
    co_await Seconds(settleSeconds);

    // The flags go up before the events, so that listeners that ask IsIdle or EnableMoveToGoal
    // already find the lanes open.
    upperEnableMoveToGoal = true;
    lowerEnableMoveToGoal = true;
    GameEventHandler::Invoke(GoalControllerEventCode::OnCompleteInitGoal);
    if (laterStage) {
        GameEventHandler::Invoke(GoalControllerEventCode::OnUpdateGoal, {Ref<GoalController>(this)});
        GameEventHandler::Invoke(GoalControllerEventCode::OnUpdateStage, {Ref<GoalController>(this)});
    }
}

// An empty payload closes both lanes, and a truck closes the lane it stands in. A first entry that
// is no truck, or a truck in neither lane, changes nothing. The truck stays in its list until
// EnableGoal, so CurrentGoal still returns it meanwhile.
void GoalController::DisableGoal(const Payload& payload) {
    if (payload.IsEmpty()) {
        upperEnableMoveToGoal = false;
        lowerEnableMoveToGoal = false;
        return;
    }
    const auto goal = payload.TryGet<Goal>(0);
    if (!goal) {
        return;
    }
    if (std::ranges::find(upperGoals, goal) != upperGoals.end()) {
        upperEnableMoveToGoal = false;
    } else if (std::ranges::find(lowerGoals, goal) != lowerGoals.end()) {
        lowerEnableMoveToGoal = false;
    }
}

void GoalController::EnableGoal(const Payload& payload) {
    const auto goal = payload.TryGet<Goal>(0);
    if (!goal) {
        return;
    }
    const bool fromUpper = Remove(upperGoals, goal);
    // Only a truck that leaves a lane can empty it; any other would win the stage a second time.
    if (!fromUpper && !Remove(lowerGoals, goal)) {
        return;
    }
    const Lane lane = fromUpper ? Lane::Upper : Lane::Lower;

    if (!upperGoals.empty() || !lowerGoals.empty()) {
        // Also done for a lane that has just run empty while the other still has trucks: IsIdle
        // needs both flags, so an empty lane has to count as open.
        SetLaneFlag(lane, true);
        UpdateGoal(lane);
        // Raised at once, while MoveUp is still waiting: listeners find the new front truck in the
        // list before it has reached the front place.
        GameEventHandler::Invoke(GoalControllerEventCode::OnUpdateGoal, {Ref<GoalController>(this)});
        return;
    }
    // The lane's flag stays down here. The next stage's CompleteStage raises it again.
    StartTask(this, WinStage());
}

void GoalController::UpdateGoal(Lane lane) {
    StartTask(this, MoveUp(lane));
}

Routine GoalController::MoveUp(Lane lane) {
    co_await Seconds(moveUpDelay);

    // The lane as it is now: another truck may have left it during the wait.
    const GoalList& goals = LaneOf(lane);
    // Places are counted afresh from the index, so with a spacing of 3 the truck that was third
    // goes from -6 to -3. An empty lane moves nothing.
    for (size_t k = 0; k < goals.size(); ++k) {
        Tweens::LocalMoveX(goals[k]->GetTransform(), -static_cast<float>(k) * goalSpacing, slideSeconds);
    }
}

Routine GoalController::WinStage() {
    co_await Seconds(winDelay);
    GameEventHandler::Invoke(CW_LevelControllerEventCode::OnWinLevel);
}

// Duplicates are kept, as one entry stands for one box. `colors` must not be the shared list
// itself, because inserting a vector's own range into it is undefined.
void GoalController::ReturnFragileColors(const ColorList& colors) {
    fragileColor->insert(fragileColor->end(), colors.begin(), colors.end());
}

// The result does not say which lane a truck is from: a single entry may be the front of either.
GoalController::GoalList GoalController::CurrentGoal() const {
    GoalList current;
    for (const GoalList* lane : {&upperGoals, &lowerGoals}) {
        if (!lane->empty()) {
            current.push_back(lane->front());
        }
    }
    return current;
}

GoalController::GoalList GoalController::NextGoal() const {
    GoalList next;
    for (const GoalList* lane : {&upperGoals, &lowerGoals}) {
        if (lane->size() > 1) {
            next.push_back((*lane)[1]);
        }
    }
    return next;
}

GoalController::GoalList GoalController::Goals() const {
    GoalList goals;
    // Runs to the length of the longer lane. With three upper trucks and one lower the result is
    // upper 0, lower 0, upper 1, upper 2.
    for (size_t k = 0; k < std::max(upperGoals.size(), lowerGoals.size()); ++k) {
        for (const GoalList* lane : {&upperGoals, &lowerGoals}) {
            if (k < lane->size()) {
                goals.push_back((*lane)[k]);
            }
        }
    }
    return goals;
}

void GoalController::SetLaneFlag(Lane lane, bool value) {
    (lane == Lane::Upper ? upperEnableMoveToGoal : lowerEnableMoveToGoal) = value;
}

}  // namespace Carrowind
