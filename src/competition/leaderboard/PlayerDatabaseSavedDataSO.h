#pragma once

#include <memory>
#include <vector>

#include "competition/leaderboard/AIBotInfo.h"
#include "core/persistence/SavedDataSO.h"

class PlayerDatabaseSO;

/// The saved points of the authored bots: one record a bot, in the order in which each was first stored.
class PlayerDatabaseSaveData : public SavedData {
public:
    static void Describe(Engine::Type<PlayerDatabaseSaveData>& type);

    PlayerDatabaseSaveData() = default;

    /// Shared with the bots, which read and write their points there.
    std::vector<std::shared_ptr<AIBotInfo::SaveData>> botInfosSaveData;
};

/// The file of the authored bots' points.
class PlayerDatabaseSavedDataSO : public SavedDataSO<PlayerDatabaseSaveData> {
public:
    using SaveData = PlayerDatabaseSaveData;

    static void Describe(Engine::Type<PlayerDatabaseSavedDataSO>& type);

    /// A record for each authored bot, in authored order, with the points that it has now. A bot that had no
    /// record is bound to its new one, at its base points.
    std::shared_ptr<SaveData> DefaultData() override;

private:
    void CheckDatabase() const;

    Engine::Ref<PlayerDatabaseSO> m_PlayerDatabaseSO;
};
