/*
 * Registers the fields of a stage's two truck lists and of a single truck entry under names that
 * start in lower case.
 */
#include "puzzle/goals/GoalStage.h"

#include "engine/content/Type.h"

namespace Carrowind {

void GoalInfo::Describe(Engine::Type<GoalInfo>& type) {
    type.Field("colorType", &GoalInfo::ColorType);
    type.Field("fragileNeeded", &GoalInfo::FragileNeeded);
}

void GoalStage::Describe(Engine::Type<GoalStage>& type) {
    type.Field("upperGoalInfos", &GoalStage::UpperGoalInfos);
    type.Field("lowerGoalInfos", &GoalStage::LowerGoalInfos);
}

}  // namespace Carrowind
