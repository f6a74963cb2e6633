/*
 * Lights the goals that need fragile boxes along with those boxes, and passes the lesson when a
 * drone completes a grab of one. LightUp records its goals in fragileGoals, because the base
 * class's litSlots holds board slots, and PutOutOthers walks that record when the hint is cleared.
 * The grab handler does not wait for the hint.
 */
#include "puzzle/tutorials/FragileBoxFTUE.h"

#include "core/events/GameEventHandler.h"
#include "engine/content/Type.h"
#include "puzzle/PuzzleEventCodes.h"
#include "puzzle/board/Box.h"
#include "puzzle/drones/Drone.h"
#include "puzzle/goals/Goal.h"
#include "puzzle/goals/GoalController.h"

using namespace Engine;
using Quenloft::Events::GameEventHandler;

namespace Carrowind {

void FragileBoxFTUE::Describe(Type<FragileBoxFTUE>& type) {
    type.Base<BoardHintFTUE>();
    type.Field("goalController", &FragileBoxFTUE::goalController);
}

void FragileBoxFTUE::OnWake() {
    BoardHintFTUE::OnWake();
    if (IsSetUp()) {
        GameEventHandler::AddActionEvent(DroneEventCode::OnCompleteGrab,
                                         {this, &FragileBoxFTUE::HandleOnCheckFragile});
    }
}

void FragileBoxFTUE::OnDestroy() {
    BoardHintFTUE::OnDestroy();
    if (IsSetUp()) {
        GameEventHandler::RemoveActionEvent(DroneEventCode::OnCompleteGrab,
                                            {this, &FragileBoxFTUE::HandleOnCheckFragile});
    }
}

void FragileBoxFTUE::LightUp() {
    for (const Ref<Goal> goal : goalController->Goals()) {
        if (goal && goal->FragileNeeded_Logic() > 0) {
            SetHighlighted(goal->GetObject(), true);
            fragileGoals.push_back(goal);
        }
    }
    LightBoxes([](const Box& box) { return box.BoxType() == BoxType::FRAGILE; });
}

void FragileBoxFTUE::PutOutOthers() {
    // Goes by the record rather than testing the need again, since a goal's need may have changed
    // while it was lit.
    for (const Ref<Goal> goal : fragileGoals) {
        SetHighlighted(goal ? goal->GetObject() : nullptr, false);
    }
}

void FragileBoxFTUE::HandleOnCheckFragile(const Payload& parameters) {
    if (IsPassed()) {
        return;
    }
    const Ref<Drone> drone = parameters.TryGet<Drone>(0);
    // The box is read from the drone, so a drone holding none, or one of another type, leaves the
    // lesson open.
    if (drone && drone->HoldingBox() && drone->HoldingBox()->BoxType() == BoxType::FRAGILE) {
        BaseFTUE::PassFTUE(parameters);
    }
}

}  // namespace Carrowind
