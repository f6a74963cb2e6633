#include "competition/RegisterTypes.h"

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

void RegisterTrophyRoad(Engine::TypeRegistry& types) {
    using namespace VantorGames::PvP::TrophyRoad;
    types.AddEnum<TrophyRoadEventCode, EventCodeAttribute>();
    types.Add<TrophyRoadSO, TrophyRoadSO::ArenaSection, TrophyRoadSO::Milestone, TrophyRoadSavedData,
              TrophyRoadSavedData::MilestoneState, HighestAchievedPPrefFloatTracker,
              CurrentHighestArenaVariable>();
    types.Add<TrophyRoadRewardUI, RandomCardUI, TrophyRoadFoundInCardsTabUI<>, CrewAndGearFoundInCardsTabUI,
              TrophyRoadFoundInCardUI>();
    types.Add<TrophyRoadArenaSectionUI, TrophyRoadArenaBannerUI, TrophyRoadPointerUI>();
    types.Add<TrophyRoadUI, TrophyRoad, OpenTrophyRoadButton>();
}

}  // namespace

namespace Competition {

void RegisterTypes(Engine::TypeRegistry& types) {
    RegisterTrophyRoad(types);
}

}  // namespace Competition
