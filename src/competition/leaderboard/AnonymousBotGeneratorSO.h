#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "competition/leaderboard/AIBotInfo.h"
#include "engine/object/Asset.h"

class PlayerDatabaseSO;

template <class T>
class ItemManagerSO;

/// Makes up bots that nobody authored: a random name, avatar, country and points. Its pictures are those
/// authored on it and the thumbnails of the database's avatar or frame items.
class AnonymousBotGeneratorSO : public Engine::Asset {
public:
    static void Describe(Engine::Type<AnonymousBotGeneratorSO>& type);

    /// A new bot, neither added to the database nor saved.
    virtual std::shared_ptr<AIBotInfo> GetRandomBotInfo(DifficultyType difficulty);

    virtual Engine::Ref<Engine::Sprite> RandomAvatar();
    virtual Engine::Ref<Engine::Sprite> RandomAvatarFrame();
    /// Any of the sprites or of the manager's items' thumbnails, drawn evenly; none when there is neither.
    virtual Engine::Ref<Engine::Sprite> RandomAvatarOrFrame(
        const std::vector<Engine::Ref<Engine::Sprite>>& sprites, Engine::Ref<ItemManagerSO<void>> manager);
    /// None when the flag table is empty.
    virtual std::optional<NationalFlagManagerSO::Country> RandomCountryInfo();
    /// A whole number from 0 to 100.
    virtual float RandomNumOfMedals();
    /// The difficulty as it is.
    virtual DifficultyType CreateBossTypes(DifficultyType difficulty);

private:
    void CheckDatabase() const;

    static constexpr int mostMedals = 100;

    Engine::Ref<PlayerDatabaseSO> m_PlayerDatabaseSO;
    std::vector<Engine::Ref<Engine::Sprite>> m_Avatars;
    std::vector<Engine::Ref<Engine::Sprite>> m_AvatarFrames;
};
