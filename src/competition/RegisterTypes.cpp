#include "competition/RegisterTypes.h"

#include "competition/match/PlayerInfo.h"
#include "competition/match/PlayerInfoUI.h"
#include "competition/match/PlayerInfoVariable.h"
#include "competition/match/PvPMatchManager.h"
#include "competition/match/PvPStageSpawner.h"
#include "competition/match/RPSCalculatorSO.h"
#include "engine/content/Type.h"
#include "engine/content/TypeRegistry.h"

namespace Competition {
namespace {

/// The match model with its contestants.
void RegisterMatch(Engine::TypeRegistry& types) {
    using namespace VantorGames::PvP;
    types.Add<PlayerInfo, PlayerInfoVariable, PlayerInfoUI>();
    types.Add<PvPMatchManager, RPSCalculatorSO, PvPStageSpawner>();
}

}  // namespace

void RegisterTypes(Engine::TypeRegistry& types) {
    RegisterMatch(types);
}

}  // namespace Competition
