#include "competition/RegisterTypes.h"

#include "competition/leaderboard/AIBotInfo.h"
#include "competition/leaderboard/AnonymousBotGeneratorSO.h"
#include "competition/leaderboard/PlayerDatabaseSO.h"
#include "competition/leaderboard/PlayerDatabaseSavedDataSO.h"
#include "competition/profile/NationalFlagManagerSO.h"
#include "competition/profile/NationalFlagUI.h"
#include "engine/content/Type.h"
#include "engine/content/TypeRegistry.h"

namespace {

void RegisterPlayers(Engine::TypeRegistry& types) {
    types.Add<NationalFlagManagerSO, NationalFlagManagerSO::CountryInfo, NationalFlagUI>();
    types.Add<AIBotInfo, AIBotInfo::SaveData, PlayerDatabaseSO, PlayerDatabaseSavedDataSO,
              PlayerDatabaseSaveData, AnonymousBotGeneratorSO>();
}

}  // namespace

namespace Competition {

void RegisterTypes(Engine::TypeRegistry& types) {
    RegisterPlayers(types);
}

}  // namespace Competition
