#pragma once

#include <string>

#include "core/persistence/PPrefVariables.h"
#include "engine/base/Static.h"
#include "engine/object/Payload.h"
#include "engine/scene/Component.h"
#include "puzzle/analytics/LevelDataRecords.h"
#include "shell/economy/CurrencyDictionarySO.h"

namespace Carrowind {

/// The numbers that the game's analytics report about the level in play: which it is and how often it was
/// started, its stages, its length, the coins and the power-ups. It follows the level's codes on the bus and
/// sends nothing itself; whoever sends an event reads it through Instance.
class GA_LevelData : public Engine::Component {
public:
    static void Describe(Engine::Type<GA_LevelData>& type);

    /// The first context that woke while there was no other, as long as it lives.
    static Engine::Ref<GA_LevelData> Instance() { return *s_Instance; }

    /// Why a level is lost, as the analytics give it.
    static constexpr const char* FailReason = "out of space";

    LevelMissionData& MissionData() { return missionData; }
    LevelGameplayData& GameplayData() { return gameplayData; }
    LevelEconomyData& EconomyData() { return economyData; }
    LevelBoosterData& BoosterData() { return boosterData; }
    LevelMonetizationData& MonetizationData() { return monetizationData; }

    /// The records and the start time as JSON.
    std::string ToString() const;

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    void HandleOnStartLevel(const Engine::Payload& parameters);
    void HandleOnEndLevel(const Engine::Payload& parameters);
    void HandleOnUpdateStage(const Engine::Payload& parameters);
    void HandleOnUsePowerUp(const Engine::Payload& parameters);
    void HandleOnSpendCurrency(const Engine::Payload& parameters);

    int StandardBalance() const;

    static inline Engine::Static<Engine::Ref<GA_LevelData>> s_Instance;

    float startTime = 0;  ///< Seconds of game time, at the last level start.
    /// The level index kept in the player's progress; the mission id is this + 2, as the level label shows.
    Engine::Ref<PPrefIntVariable> currentLevelIndex;
    Engine::Ref<CurrencyDictionarySO> currencyDictionarySO;

    LevelMissionData missionData;
    LevelGameplayData gameplayData;
    LevelEconomyData economyData;
    LevelBoosterData boosterData;
    LevelMonetizationData monetizationData;
};

}  // namespace Carrowind
