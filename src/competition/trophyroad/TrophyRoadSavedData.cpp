/*
 * Describes the list of milestone records and the claimed flag in each, under the field names
 * milestoneStates and claimed; unlocks have no field here.
 */
#include "competition/trophyroad/TrophyRoadSavedData.h"

#include "engine/content/Type.h"

namespace VantorGames::PvP::TrophyRoad {

void TrophyRoadSavedData::MilestoneState::Describe(Engine::Type<MilestoneState>& type) {
    type.Field("claimed", &MilestoneState::claimed);
}

void TrophyRoadSavedData::Describe(Engine::Type<TrophyRoadSavedData>& type) {
    type.Field("milestoneStates", &TrophyRoadSavedData::milestoneStates);
}

}  // namespace VantorGames::PvP::TrophyRoad
