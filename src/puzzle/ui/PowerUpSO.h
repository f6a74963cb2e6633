#pragma once

#include "engine/object/Asset.h"
#include "engine/render/Sprite.h"
#include "puzzle/PuzzleTypes.h"

class PPrefIntVariable;

namespace Carrowind {

/// One power-up as the player holds it: its picture, its price, the level from which it is offered, and the
/// number of uses stored for the player.
class PowerUpSO : public Engine::Asset {
public:
    static void Describe(Engine::Type<PowerUpSO>& type);

    Engine::Ref<Engine::Sprite> Icon() const { return icon; }
    Carrowind::PowerUpType PowerUpType() const { return powerUpType; }
    /// The stored count of uses, kept in the player's preferences.
    Engine::Ref<PPrefIntVariable> UsableTime() const { return usableTime; }
    int Price() const { return price; }
    int UnlockedLevelIndex() const { return unlockedLevelIndex; }
    Engine::Ref<PPrefIntVariable> CurrentLevelIndex() const { return currentLevelIndex; }

    /// Whether the number of the level being played, as the player sees it, has reached the unlock level.
    bool IsUnlocked() const;
    /// One more stored use.
    void AddPowerUp();

private:
    Engine::Ref<Engine::Sprite> icon;
    Carrowind::PowerUpType powerUpType = Carrowind::PowerUpType::REFRESH;
    Engine::Ref<PPrefIntVariable> usableTime;
    int price = 0;                                    ///< Of one use, in the button's currency.
    int unlockedLevelIndex = 0;                       ///< A level number as shown to the player.
    Engine::Ref<PPrefIntVariable> currentLevelIndex;  ///< The index of the last level won.
};

}  // namespace Carrowind
