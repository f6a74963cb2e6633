/*
 * Adds the competition's components, assets, saved records and event codes to the type registry.
 * RegisterTypes passes the one registry through five helpers, each of which covers an area and
 * names types that no other helper names. Classes go through Add, several to a call, and enums of
 * event codes through AddEnum together with EventCodeAttribute.
 */
#include "competition/RegisterTypes.h"

#include "competition/leaderboard/AIBotInfo.h"
#include "competition/leaderboard/AnonymousBotGeneratorSO.h"
#include "competition/leaderboard/AvatarItemSO.h"
#include "competition/leaderboard/AvatarManagerSO.h"
#include "competition/leaderboard/Leaderboard.h"
#include "competition/leaderboard/LeaderboardEventCode.h"
#include "competition/leaderboard/LeaderboardManagerSO.h"
#include "competition/leaderboard/LeaderboardRow.h"
#include "competition/leaderboard/LeaderboardUI.h"
#include "competition/leaderboard/PlayerDatabaseSO.h"
#include "competition/leaderboard/PlayerDatabaseSavedDataSO.h"
#include "competition/match/PlayerInfo.h"
#include "competition/match/PlayerInfoUI.h"
#include "competition/match/PlayerInfoVariable.h"
#include "competition/match/PvPMatchManager.h"
#include "competition/match/PvPStageSpawner.h"
#include "competition/match/RPSCalculatorSO.h"
#include "competition/profile/NationalFlagManagerSO.h"
#include "competition/profile/NationalFlagUI.h"
#include "competition/profile/PlayerAvatarUI.h"
#include "competition/profile/PlayerNameInput.h"
#include "competition/profile/ProfileEventCode.h"
#include "competition/trophyroad/CrewAndGearFoundInCardsTabUI.h"
#include "competition/trophyroad/CurrentHighestArenaVariable.h"
#include "competition/trophyroad/HighestAchievedPPrefFloatTracker.h"
#include "competition/trophyroad/OpenTrophyRoadButton.h"
#include "competition/trophyroad/RandomCardUI.h"
#include "competition/trophyroad/TrophyRoad.h"
#include "competition/trophyroad/TrophyRoadArenaBannerUI.h"
#include "competition/trophyroad/TrophyRoadArenaSectionUI.h"
#include "competition/trophyroad/TrophyRoadEventCode.h"
#include "competition/trophyroad/TrophyRoadFoundInCardUI.h"
#include "competition/trophyroad/TrophyRoadPointerUI.h"
#include "competition/trophyroad/TrophyRoadRewardUI.h"
#include "competition/trophyroad/TrophyRoadSO.h"
#include "competition/trophyroad/TrophyRoadSavedData.h"
#include "competition/trophyroad/TrophyRoadUI.h"
#include "core/events/EventCodeAttribute.h"
#include "engine/content/Type.h"
#include "engine/content/TypeRegistry.h"

namespace {

// The using directive stays inside the function, so the trophy road's names are not opened to the
// other helpers.
void RegisterTrophyRoad(Engine::TypeRegistry& types) {
    using namespace VantorGames::PvP::TrophyRoad;
    types.AddEnum<TrophyRoadEventCode, EventCodeAttribute>();
    // The nested ArenaSection, Milestone and MilestoneState are types of their own to the
    // registry's argument list, so they are named beside the classes that hold them.
    types.Add<TrophyRoadSO, TrophyRoadSO::ArenaSection, TrophyRoadSO::Milestone, TrophyRoadSavedData,
              TrophyRoadSavedData::MilestoneState, HighestAchievedPPrefFloatTracker,
              CurrentHighestArenaVariable>();
    // The empty angle brackets name the template with its default arguments. That instance is a
    // separate type from CrewAndGearFoundInCardsTabUI and has its own entry.
    types.Add<TrophyRoadRewardUI, RandomCardUI, TrophyRoadFoundInCardsTabUI<>, CrewAndGearFoundInCardsTabUI,
              TrophyRoadFoundInCardUI>();
    types.Add<TrophyRoadArenaSectionUI, TrophyRoadArenaBannerUI, TrophyRoadPointerUI>();
    types.Add<TrophyRoadUI, TrophyRoad, OpenTrophyRoadButton>();
}

/// The match model with its contestants, the avatar items, and the widgets of the player's name and avatar.
void RegisterMatchAndProfile(Engine::TypeRegistry& types) {
    using namespace VantorGames::PvP;
    types.Add<PlayerInfo, PlayerInfoVariable, PlayerInfoUI>();
    types.Add<PvPMatchManager, RPSCalculatorSO, PvPStageSpawner>();
    // AvatarItemSO and AvatarManagerSO live in the global namespace, which the using directive
    // above leaves visible.
    types.Add<AvatarItemSO, AvatarManagerSO, PlayerNameInput, PlayerAvatarUI>();
}

// Names its types without a using directive, because the flag, bot and database classes are in the
// global namespace.
void RegisterPlayers(Engine::TypeRegistry& types) {
    types.Add<NationalFlagManagerSO, NationalFlagManagerSO::CountryInfo, NationalFlagUI>();
    // A bot takes two entries: AIBotInfo describes the authored fields, and its SaveData describes
    // the user id and points that are saved.
    types.Add<AIBotInfo, AIBotInfo::SaveData, PlayerDatabaseSO, PlayerDatabaseSavedDataSO,
              PlayerDatabaseSaveData, AnonymousBotGeneratorSO>();
}

void RegisterLeaderboard(Engine::TypeRegistry& types) {
    types.Add<LeaderboardManagerSO, LeaderboardSaveData, LeaderboardRow, Leaderboard, LeaderboardUI>();
    types.AddEnum<LeaderboardEventCode, EventCodeAttribute>();
}

/// The codes of the player's looks, which the avatar and frame managers of the content raise.
void RegisterProfile(Engine::TypeRegistry& types) {
    types.AddEnum<ProfileEventCode, EventCodeAttribute>();
}

}  // namespace

namespace Competition {

void RegisterTypes(Engine::TypeRegistry& types) {
    // A new type belongs in the helper of its area; a new helper has no effect until it is called
    // here.
    RegisterTrophyRoad(types);
    RegisterMatchAndProfile(types);
    RegisterPlayers(types);
    RegisterLeaderboard(types);
    RegisterProfile(types);
}

}  // namespace Competition
