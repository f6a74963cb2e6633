/*
 * Names the records' fields for the engine's type description and derives two values of a mission:
 * its name, and its attempt count, which goes through the preferences. The count is not among the
 * described fields, since no member holds it.
 */
#include "puzzle/analytics/LevelDataRecords.h"

#include "engine/storage/Preferences.h"

using namespace Engine;

namespace Carrowind {
namespace {

// Reading and writing a count both build their key here, so they meet in one entry. A change of
// this text would cut players off from the counts already stored.
std::string AttemptKey(int missionId) {
    return "Mission_" + std::to_string(missionId);
}

}  // namespace

void LevelMissionData::Describe(Type<LevelMissionData>& type) {
    type.Field("MissionType", &LevelMissionData::MissionType);
    type.Field("MissionID", &LevelMissionData::MissionID);
    type.Field("MissionReward", &LevelMissionData::MissionReward);
}

int LevelMissionData::MissionAttempt() const {
    return Preferences::GetInt(AttemptKey(MissionID), 0);
}

// Writes under the current MissionID, so the id has to be set first.
void LevelMissionData::SetMissionAttempt(int value) {
    Preferences::SetInt(AttemptKey(MissionID), value);
}

std::string LevelMissionData::MissionName() const {
    return MissionType + "_" + std::to_string(MissionID);
}

void LevelGameplayData::Describe(Type<LevelGameplayData>& type) {
    type.Field("TargetScore", &LevelGameplayData::TargetScore);
    type.Field("TimeInLevel", &LevelGameplayData::TimeInLevel);
    type.Field("ReachedScore", &LevelGameplayData::ReachedScore);
}

void LevelEconomyData::Describe(Type<LevelEconomyData>& type) {
    type.Field("CoinBalance", &LevelEconomyData::CoinBalance);
    type.Field("CoinSpent", &LevelEconomyData::CoinSpent);
}

void LevelBoosterData::Describe(Type<LevelBoosterData>& type) {
    type.Field("BoosterUsed", &LevelBoosterData::BoosterUsed);
}

void LevelMonetizationData::Describe(Type<LevelMonetizationData>& type) {
    type.Field("RVWatched", &LevelMonetizationData::RVWatched);
}

}  // namespace Carrowind
