#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "competition/leaderboard/AIBotInfo.h"
#include "competition/leaderboard/LocalPlayerPersonalInfo.h"
#include "core/data/ListVariable.h"

class AnonymousBotGeneratorSO;
class NationalFlagManagerSO;
class PlayerDatabaseSavedDataSO;
class PPrefFloatVariable;
class PPrefStringVariable;

/// Everyone whom the player can meet: the bots authored with the game, whose points it binds to their saved
/// records, and the player on this device, who is given a random name on the first run. As a list it holds
/// the authored bots in order and then the player, made when first read and kept for the run. It also
/// hands out random bots, authored or anonymous.
class PlayerDatabaseSO : public ListVariable<std::shared_ptr<PersonalInfo>> {
public:
    using BotPredicate = std::function<bool(const AIBotInfo&)>;

    static void Describe(Engine::Type<PlayerDatabaseSO>& type);

    /// "PLAYER#" and then two random capital letters and four random digits. Two players may get the same.
    static std::string GenerateRandomName();

    Engine::Ref<PPrefStringVariable> PlayerNameVariable() const { return m_PlayerNameVariable; }
    Engine::Ref<ItemManagerSO<void>> AvatarManagerSO() const { return m_AvatarManagerSO; }
    Engine::Ref<ItemManagerSO<void>> FrameManagerSO() const { return m_FrameManagerSO; }
    Engine::Ref<::NationalFlagManagerSO> NationalFlagManagerSO() const { return m_NationalFlagManagerSO; }
    /// In authored order.
    const std::vector<std::shared_ptr<AIBotInfo>>& BotInfos() const { return m_BotInfos; }

    /// The authored bots and then the local player.
    std::shared_ptr<PersonalInfoList> GetValue() const override;

    /// Made on first use, when the player also gets a name if none is stored.
    virtual std::shared_ptr<::LocalPlayerPersonalInfo> LocalPlayerPersonalInfo() const;

    /// Three times in ten an authored bot that the predicate accepts, if one is found soon; otherwise a new
    /// anonymous bot of medium difficulty, whatever the predicate says. None when the chosen kind has none.
    virtual std::shared_ptr<AIBotInfo> GetRandomBotInfo(const BotPredicate& predicate);
    /// The same, with the predicate that asks for that difficulty.
    virtual std::shared_ptr<AIBotInfo> GetRandomBotInfo(DifficultyType difficulty);
    /// An authored bot, drawn again while the predicate rejects it, but not for ever: then the last one drawn
    /// is taken all the same. None when no bot is authored.
    virtual std::shared_ptr<AIBotInfo> GetRandomBotInfoOnTopRank(const BotPredicate& predicate);
    /// A new bot that nobody saves; none without a generator.
    virtual std::shared_ptr<AIBotInfo> GetRandomAnonymousBotInfo(DifficultyType difficulty);
    /// The first authored bot of that name, to the byte; none when no bot has it.
    virtual std::shared_ptr<AIBotInfo> GetBotByName(const std::string& name) const;
    /// True for a bot that is not one of the authored ones themselves.
    virtual bool IsAnonymousBot(const std::shared_ptr<AIBotInfo>& bot) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Binds each authored bot to its record in the loaded file, and adds one for a bot that has none.
    virtual void OnDataLoaded();

private:
    void CheckFields() const;

    static constexpr std::string_view k_NameTemplate = "PLAYER#xxZZZZ";
    /// Of ten draws, how many give an authored bot.
    static constexpr int authoredBotDraws = 3;
    static constexpr int allDraws = 10;

    Engine::Ref<PPrefStringVariable> m_PlayerNameVariable;
    Engine::Ref<PPrefFloatVariable> m_PlayerNumOfPointsVariable;
    Engine::Ref<ItemManagerSO<void>> m_AvatarManagerSO;
    Engine::Ref<ItemManagerSO<void>> m_FrameManagerSO;
    Engine::Ref<::NationalFlagManagerSO> m_NationalFlagManagerSO;
    Engine::Ref<PlayerDatabaseSavedDataSO> m_SavedDataSO;
    Engine::Ref<AnonymousBotGeneratorSO> m_AnonymousBotGeneratorSO;
    std::vector<std::shared_ptr<AIBotInfo>> m_BotInfos;
    mutable std::shared_ptr<::LocalPlayerPersonalInfo> m_LocalPlayerPersonalInfo;
};
