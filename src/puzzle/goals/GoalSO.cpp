/*
 * Registers the fields of a colour's look under fixed names; the names are separate strings, so
 * renaming a member here leaves the name it is registered under unchanged.
 */
#include "puzzle/goals/GoalSO.h"

#include "engine/content/Type.h"

using namespace Engine;

namespace Carrowind {

void GoalSO::Describe(Type<GoalSO>& type) {
    type.Field("colorType", &GoalSO::colorType);
    type.Field("boxMaterial", &GoalSO::boxMaterial);
    type.Field("goalMaterial", &GoalSO::goalMaterial);
    type.Field("droneMaterial", &GoalSO::droneMaterial);
    type.Field("truckSlotMaterial", &GoalSO::truckSlotMaterial);
    type.Field("bubbleChat", &GoalSO::bubbleChat);
    type.Field("fragileDecal", &GoalSO::fragileDecal);
    type.Field("fragileTruckDecal", &GoalSO::fragileTruckDecal);
}

}  // namespace Carrowind
