#include "competition/RegisterTypes.h"

#include "competition/leaderboard/LeaderboardEventCode.h"
#include "competition/leaderboard/LeaderboardManagerSO.h"
#include "core/events/EventCodeAttribute.h"
#include "engine/content/Type.h"
#include "engine/content/TypeRegistry.h"

namespace {

void RegisterLeaderboard(Engine::TypeRegistry& types) {
    types.Add<LeaderboardManagerSO, LeaderboardSaveData>();
    types.AddEnum<LeaderboardEventCode, EventCodeAttribute>();
}

}  // namespace

namespace Competition {

void RegisterTypes(Engine::TypeRegistry& types) {
    RegisterLeaderboard(types);
}

}  // namespace Competition
