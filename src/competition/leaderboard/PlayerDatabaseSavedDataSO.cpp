/*
 * Builds the first contents of the bots' points file from the authored bots and checks that their
 * database is there. The file and the bots share the same records.
 */
#include "competition/leaderboard/PlayerDatabaseSavedDataSO.h"

#include "competition/leaderboard/PlayerDatabaseSO.h"
#include "engine/content/Type.h"

using namespace Engine;

void PlayerDatabaseSaveData::Describe(Type<PlayerDatabaseSaveData>& type) {
    type.Field("botInfosSaveData", &PlayerDatabaseSaveData::botInfosSaveData);
}

void PlayerDatabaseSavedDataSO::Describe(Type<PlayerDatabaseSavedDataSO>& type) {
    type.Base<SavedDataSO<>>();
    type.Field("playerDatabaseSO", &PlayerDatabaseSavedDataSO::m_PlayerDatabaseSO);
    type.Check(&PlayerDatabaseSavedDataSO::CheckDatabase);
}

// DefaultData follows this reference without a test of its own, so a missing database is reported
// here under the field's name.
void PlayerDatabaseSavedDataSO::CheckDatabase() const {
    if (!m_PlayerDatabaseSO) {
        throw InvalidField("playerDatabaseSO", "the bots' file needs the database of its bots");
    }
}

std::shared_ptr<PlayerDatabaseSavedDataSO::SaveData> PlayerDatabaseSavedDataSO::DefaultData() {
    const auto data = std::make_shared<SaveData>();
    for (const std::shared_ptr<AIBotInfo>& bot : m_PlayerDatabaseSO->BotInfos()) {
        // The pointer is stored, not a copy.
        data->botInfosSaveData.push_back(bot->GetSaveData());
    }
    return data;
}
