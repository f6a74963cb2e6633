/*
 * Keeps running records of the level in play, driven by five codes on the bus. A level start fills
 * in the mission, the stage target and the coin balance; stage, power-up and spending codes then
 * raise counters, and the level's end fixes its length. Senders read the records directly through
 * Instance, so they see the values as they stand at that moment. Each subscription made in OnWake
 * has its matching removal in OnDestroy, and the two lists must be kept in step.
 */
#include "puzzle/analytics/GA_LevelData.h"

#include "core/events/GameEventHandler.h"
#include "engine/base/Numbers.h"
#include "engine/content/Json.h"
#include "engine/content/Records.h"
#include "engine/routines/Time.h"
#include "engine/scene/Scenes.h"
#include "puzzle/PuzzleEventCodes.h"
#include "puzzle/level/ShownLevel.h"
#include "shell/economy/EconomyEventCode.h"

using namespace Engine;
using namespace Quenloft::Events;

namespace Carrowind {

// Only the two asset references are described; the records and the start time are filled in during
// play.
void GA_LevelData::Describe(Type<GA_LevelData>& type) {
    type.Field("currentLevelIndex", &GA_LevelData::currentLevelIndex);
    type.Field("currencyDictionarySO", &GA_LevelData::currencyDictionarySO);
}

std::string GA_LevelData::ToString() const {
    DataNode fields = DataNode::Map({});
    fields.Add("startTime", WriteRecord(startTime));
    fields.Add("missionData", WriteRecord(missionData));
    fields.Add("gameplayData", WriteRecord(gameplayData));
    fields.Add("economyData", WriteRecord(economyData));
    fields.Add("boosterData", WriteRecord(boosterData));
    fields.Add("monetizationData", WriteRecord(monetizationData));
    return ToJson(fields);
}

void GA_LevelData::OnWake() {
    // A second context goes at the end of the frame. Until then it hears the codes like the first, but no
    // sender reads it.
    if (*s_Instance) {
        // Takes the whole object, along with any other components on it, not just this one.
        Destroy(GetObject());
    } else {
        *s_Instance = this;
    }

    GameEventHandler::AddActionEvent(CW_LevelControllerEventCode::OnStartLevel,
                                     {this, &GA_LevelData::HandleOnStartLevel});
    GameEventHandler::AddActionEvent(CW_LevelControllerEventCode::OnEndLevel,
                                     {this, &GA_LevelData::HandleOnEndLevel});
    GameEventHandler::AddActionEvent(CW_LevelControllerEventCode::OnUpdateStage,
                                     {this, &GA_LevelData::HandleOnUpdateStage});
    GameEventHandler::AddActionEvent(PowerUpEventCode::OnUsePowerUp,
                                     {this, &GA_LevelData::HandleOnUsePowerUp});
    GameEventHandler::AddActionEvent(EconomyEventCode::ConsumeResource,
                                     {this, &GA_LevelData::HandleOnSpendCurrency});
}

void GA_LevelData::OnDestroy() {
    GameEventHandler::RemoveActionEvent(CW_LevelControllerEventCode::OnStartLevel,
                                        {this, &GA_LevelData::HandleOnStartLevel});
    GameEventHandler::RemoveActionEvent(CW_LevelControllerEventCode::OnEndLevel,
                                        {this, &GA_LevelData::HandleOnEndLevel});
    GameEventHandler::RemoveActionEvent(CW_LevelControllerEventCode::OnUpdateStage,
                                        {this, &GA_LevelData::HandleOnUpdateStage});
    GameEventHandler::RemoveActionEvent(PowerUpEventCode::OnUsePowerUp,
                                        {this, &GA_LevelData::HandleOnUsePowerUp});
    GameEventHandler::RemoveActionEvent(EconomyEventCode::ConsumeResource,
                                        {this, &GA_LevelData::HandleOnSpendCurrency});
}

// Both numbers are checked before anything is written, so a payload lacking either leaves the
// records as they were.
void GA_LevelData::HandleOnStartLevel(const Payload& parameters) {
    const auto stageCount = parameters.TryGet<int>(0);
    const auto reward = parameters.TryGet<int>(1);
    if (!stageCount || !reward) {
        return;
    }

    startTime = static_cast<float>(Time::Now());
    // Set before the attempt is counted, so that the count is made with the new mission's id in
    // place.
    missionData.MissionID = currentLevelIndex->GetValue() + shownLevelOffset;
    // Restarts count too: every start is another attempt at the new mission.
    missionData.SetMissionAttempt(missionData.MissionAttempt() + 1);
    missionData.MissionReward = *reward;
    gameplayData.TargetScore = *stageCount;
    // The first stage counts as reached from the start. In a level of 3 stages, two stage updates
    // bring this to 3, equal to TargetScore.
    gameplayData.ReachedScore = 1;
    // A snapshot taken at the start: later spending raises CoinSpent and leaves this figure alone.
    economyData.CoinBalance = StandardBalance();
}

void GA_LevelData::HandleOnEndLevel(const Payload& /*parameters*/) {
    gameplayData.TimeInLevel = TruncateToInt(static_cast<float>(Time::Now()) - startTime);
}

// Counts the codes and ignores the stage number they carry, so a code raised twice for one stage
// would count twice.
void GA_LevelData::HandleOnUpdateStage(const Payload& /*parameters*/) {
    ++gameplayData.ReachedScore;
}

// Every type of power-up goes into the one total.
void GA_LevelData::HandleOnUsePowerUp(const Payload& /*parameters*/) {
    ++boosterData.BoosterUsed;
}

void GA_LevelData::HandleOnSpendCurrency(const Payload& parameters) {
    const auto currency = parameters.TryGet<CurrencyType>(0);
    const auto amount = parameters.TryGet<float>(1);
    if (!currency || !amount) {
        return;
    }

    // Only coins are counted, and only as they go out.
    if (*currency == CurrencyType::Standard) {
        // Each spend is cut to whole coins before it is added, so two spends of 1.5 add 2, not 3.
        economyData.CoinSpent += TruncateToInt(*amount);
    }
}

// Gives 0 when the dictionary, its entry for coins or the asset in that entry is absent. The order
// of the tests matters: the dictionary is checked before the lookup, and the lookup fills
// `standard` before that is checked.
int GA_LevelData::StandardBalance() const {
    Ref<CurrencySO> standard;
    if (!currencyDictionarySO || !currencyDictionarySO->TryGetValue(CurrencyType::Standard, standard) ||
        !standard) {
        return 0;
    }
    return TruncateToInt(standard->GetValue());
}

}  // namespace Carrowind
