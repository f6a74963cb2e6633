#include "competition/RegisterTypes.h"

#include "competition/leaderboard/Leaderboard.h"
#include "competition/leaderboard/LeaderboardEventCode.h"
#include "competition/leaderboard/LeaderboardManagerSO.h"
#include "competition/leaderboard/LeaderboardRow.h"
#include "competition/leaderboard/LeaderboardUI.h"
#include "core/events/EventCodeAttribute.h"
#include "engine/content/Type.h"
#include "engine/content/TypeRegistry.h"

namespace {

void RegisterLeaderboard(Engine::TypeRegistry& types) {
    types.Add<LeaderboardManagerSO, LeaderboardSaveData, LeaderboardRow, Leaderboard, LeaderboardUI>();
    types.AddEnum<LeaderboardEventCode, EventCodeAttribute>();
}

}  // namespace

namespace Competition {

void RegisterTypes(Engine::TypeRegistry& types) {
    RegisterLeaderboard(types);
}

}  // namespace Competition
