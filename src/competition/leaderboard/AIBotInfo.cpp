/*
 * Keeps a bot's changing points in a record apart from its authored fields. Reading and setting
 * the points both go through GetSaveData, so they act on whichever record is bound at that moment.
 * InjectSaveData binds one from outside; without it, the first access makes one.
 */
#include "competition/leaderboard/AIBotInfo.h"

#include "engine/content/Type.h"

using namespace Engine;

void AIBotInfo::SaveData::Describe(Type<SaveData>& type) {
    type.Field("userId", &SaveData::userId);
    type.Field("totalNumOfPoints", &SaveData::totalNumOfPoints);
}

void AIBotInfo::Describe(Type<AIBotInfo>& type) {
    type.Field("name", &AIBotInfo::m_Name);
    type.Field("avatar", &AIBotInfo::m_Avatar);
    type.Field("countryCode", &AIBotInfo::m_CountryCode);
    type.Field("countryFlag", &AIBotInfo::m_CountryFlag);
    type.Field("totalNumOfPoints", &AIBotInfo::m_TotalNumOfPoints);
    type.Field("difficultyType", &AIBotInfo::m_DifficultyType);
}

AIBotInfo::AIBotInfo(std::string name, Ref<Sprite> avatar,
                     const std::optional<NationalFlagManagerSO::Country>& countryKeyValuePair,
                     float totalNumOfPoints, DifficultyType difficultyType)
    : m_Name(std::move(name)),
      m_Avatar(avatar),
      m_CountryCode(countryKeyValuePair ? countryKeyValuePair->first : std::string()),
      m_CountryFlag(countryKeyValuePair ? countryKeyValuePair->second.NationalFlag() : nullptr),
      m_TotalNumOfPoints(totalNumOfPoints),
      m_DifficultyType(difficultyType) {}

float AIBotInfo::GetTotalNumOfPoints() const {
    return GetSaveData()->totalNumOfPoints;
}

void AIBotInfo::SetTotalNumOfPoints(float amount) {
    GetSaveData()->totalNumOfPoints = amount;
}

// Points set before stay in the old record and are not carried over. After a null record, the next
// access starts again from the base points.
void AIBotInfo::InjectSaveData(std::shared_ptr<SaveData> saveData) {
    m_SaveData = std::move(saveData);
}

std::shared_ptr<AIBotInfo::SaveData> AIBotInfo::GetSaveData() const {
    if (!m_SaveData) {
        // With base points of 250, setting 300 changes this record alone and m_TotalNumOfPoints
        // stays 250.
        m_SaveData = std::make_shared<SaveData>(userId(), m_TotalNumOfPoints);
    }
    return m_SaveData;
}
