/*
 * Decides from stored progress whether a power-up is unlocked, and adds to its stored uses.
 */
#include "puzzle/ui/PowerUpSO.h"

#include "core/persistence/PPrefVariables.h"
#include "engine/content/Type.h"
#include "puzzle/level/ShownLevel.h"

using namespace Engine;

namespace Carrowind {

void PowerUpSO::Describe(Type<PowerUpSO>& type) {
    type.Field("icon", &PowerUpSO::icon);
    type.Field("powerUpType", &PowerUpSO::powerUpType);
    type.Field("usableTime", &PowerUpSO::usableTime);
    type.Field("price", &PowerUpSO::price);
    type.Field("unlockedLevelIndex", &PowerUpSO::unlockedLevelIndex);
    type.Field("currentLevelIndex", &PowerUpSO::currentLevelIndex);
    type.Operation("AddPowerUp", &PowerUpSO::AddPowerUp);
}

bool PowerUpSO::IsUnlocked() const {
    // The unlock level is a shown number and the progress a stored index, so the offset is taken
    // off before comparing. An unlock level of 5 is reached on the level that LevelUI labels 5.
    return currentLevelIndex->GetValue() >= unlockedLevelIndex - shownLevelOffset;
}

void PowerUpSO::AddPowerUp() {
    usableTime->SetValue(usableTime->GetValue() + 1);
}

}  // namespace Carrowind
