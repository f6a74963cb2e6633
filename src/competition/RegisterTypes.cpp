#include "competition/RegisterTypes.h"

#include "competition/leaderboard/AvatarItemSO.h"
#include "competition/leaderboard/AvatarManagerSO.h"
#include "competition/match/PlayerInfo.h"
#include "competition/match/PlayerInfoUI.h"
#include "competition/match/PlayerInfoVariable.h"
#include "competition/match/PvPMatchManager.h"
#include "competition/match/PvPStageSpawner.h"
#include "competition/match/RPSCalculatorSO.h"
#include "competition/profile/PlayerAvatarUI.h"
#include "competition/profile/PlayerNameInput.h"
#include "engine/content/Type.h"
#include "engine/content/TypeRegistry.h"

namespace Competition {
namespace {

/// The match model with its contestants, the avatar items, and the widgets of the player's name and avatar.
void RegisterMatchAndProfile(Engine::TypeRegistry& types) {
    using namespace VantorGames::PvP;
    types.Add<PlayerInfo, PlayerInfoVariable, PlayerInfoUI>();
    types.Add<PvPMatchManager, RPSCalculatorSO, PvPStageSpawner>();
    types.Add<AvatarItemSO, AvatarManagerSO, PlayerNameInput, PlayerAvatarUI>();
}

}  // namespace

void RegisterTypes(Engine::TypeRegistry& types) {
    RegisterMatchAndProfile(types);
}

}  // namespace Competition
