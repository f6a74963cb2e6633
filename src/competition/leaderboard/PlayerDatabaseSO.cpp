/*
 * Holds everyone who can be ranked or met: the authored bots, the local player and, through a
 * generator, anonymous bots. The ranked list and the local player are built on first use and kept,
 * so later callers share the same objects. When the saved data reports that it is loaded, each
 * authored bot is matched to its record by user id. The random pickers choose between authored and
 * anonymous bots.
 */
#include "competition/leaderboard/PlayerDatabaseSO.h"

#include <algorithm>

#include "competition/leaderboard/AnonymousBotGeneratorSO.h"
#include "competition/leaderboard/PlayerDatabaseSavedDataSO.h"
#include "competition/profile/NationalFlagManagerSO.h"
#include "core/helpers/RandomHelper.h"
#include "core/persistence/PPrefVariables.h"
#include "engine/base/Random.h"
#include "engine/content/Type.h"
#include "meta/items/ItemManagerSO.h"

using namespace Engine;

namespace {

constexpr char letterMark = 'x';
constexpr char digitMark = 'Z';

}  // namespace

void PlayerDatabaseSO::Describe(Type<PlayerDatabaseSO>& type) {
    type.Base<ListVariable>();
    type.Field("playerNameVariable", &PlayerDatabaseSO::m_PlayerNameVariable);
    type.Field("playerNumOfPointsVariable", &PlayerDatabaseSO::m_PlayerNumOfPointsVariable);
    type.Field("avatarManagerSO", &PlayerDatabaseSO::m_AvatarManagerSO);
    type.Field("frameManagerSO", &PlayerDatabaseSO::m_FrameManagerSO);
    type.Field("nationalFlagManagerSO", &PlayerDatabaseSO::m_NationalFlagManagerSO);
    type.Field("savedDataSO", &PlayerDatabaseSO::m_SavedDataSO);
    type.Field("anonymousBotGeneratorSO", &PlayerDatabaseSO::m_AnonymousBotGeneratorSO);
    type.Field("botInfos", &PlayerDatabaseSO::m_BotInfos);
    type.Check(&PlayerDatabaseSO::CheckFields);
}

// Refuses settings that the rest of the class would trip over, since the player's parts and the
// bots are dereferenced later without a check.
void PlayerDatabaseSO::CheckFields() const {
    const std::pair<bool, const char*> identity[] = {
        {!m_PlayerNameVariable, "playerNameVariable"},
        {!m_PlayerNumOfPointsVariable, "playerNumOfPointsVariable"},
        {!m_NationalFlagManagerSO, "nationalFlagManagerSO"}};
    for (const auto& [isMissing, field] : identity) {
        if (isMissing) {
            throw InvalidField(field, "the player is made of a stored name, stored points and a flag");
        }
    }

    const auto none = std::ranges::find(m_BotInfos, nullptr);
    if (none != m_BotInfos.end()) {
        // Gives the position of the first empty entry: 1 when the second bot is none.
        throw InvalidField("botInfos", "a bot cannot be none", static_cast<int>(none - m_BotInfos.begin()));
    }
}

std::string PlayerDatabaseSO::GenerateRandomName() {
    std::string name(k_NameTemplate);
    // Each character is looked at once, so a random letter that happens to be 'Z' is not taken for
    // a digit mark afterwards.
    for (char& character : name) {
        if (character == letterMark) {
            // The upper bound is exclusive, hence the + 1 that lets 'Z' itself be drawn; the
            // digits below work the same way.
            character = static_cast<char>(Random::Range('A', 'Z' + 1));
        } else if (character == digitMark) {
            character = static_cast<char>(Random::Range('0', '9' + 1));
        }
    }
    return name;
}

std::shared_ptr<PersonalInfoList> PlayerDatabaseSO::GetValue() const {
    if (!m_RuntimeValue) {
        // The list's own initial list is not used: the bots are authored in their own field.
        m_RuntimeValue = std::make_shared<PersonalInfoList>(m_BotInfos.begin(), m_BotInfos.end());
        // The local player comes last, after all authored bots, until someone sorts a copy.
        // Anonymous bots are not in this list.
        m_RuntimeValue->push_back(LocalPlayerPersonalInfo());
    }
    return m_RuntimeValue;
}

std::shared_ptr<LocalPlayerPersonalInfo> PlayerDatabaseSO::LocalPlayerPersonalInfo() const {
    if (!m_LocalPlayerPersonalInfo) {
        // A name is made up only while none is stored. It is stored before the player is built, so
        // the id and name are there from the first read.
        if (!m_PlayerNameVariable->HasKey()) {
            m_PlayerNameVariable->SetValue(GenerateRandomName());
        }
        // The leading :: reaches the class, whose name this method hides inside its own class.
        m_LocalPlayerPersonalInfo = std::make_shared<::LocalPlayerPersonalInfo>(
            m_PlayerNameVariable, m_PlayerNumOfPointsVariable, m_AvatarManagerSO, m_FrameManagerSO,
            m_NationalFlagManagerSO);
    }
    return m_LocalPlayerPersonalInfo;
}

std::shared_ptr<AIBotInfo> PlayerDatabaseSO::GetRandomBotInfo(const BotPredicate& predicate) {
    // Draws run from 0 to allDraws - 1, so authored bots get authoredBotDraws chances out of
    // allDraws.
    if (Random::Range(0, allDraws) < authoredBotDraws) {
        return GetRandomBotInfoOnTopRank(predicate);
    }
    return GetRandomAnonymousBotInfo(DifficultyType::Medium);
}

std::shared_ptr<AIBotInfo> PlayerDatabaseSO::GetRandomBotInfo(DifficultyType difficulty) {
    return GetRandomBotInfo(
        [difficulty](const AIBotInfo& bot) { return bot.difficultyType() == difficulty; });
}

std::shared_ptr<AIBotInfo> PlayerDatabaseSO::GetRandomBotInfoOnTopRank(const BotPredicate& predicate) {
    if (m_BotInfos.empty()) {
        // With no authored bots there is no index to draw, so callers must be ready for none.
        return nullptr;
    }
    const auto isAccepted = [this, &predicate](int index) {
        // An empty predicate accepts every bot.
        return !predicate || predicate(*m_BotInfos[index]);
    };
    const int index =
        Quenloft::Helpers::RandomHelper::RandomRange(0, static_cast<int>(m_BotInfos.size()), isAccepted);
    return m_BotInfos[index];
}

std::shared_ptr<AIBotInfo> PlayerDatabaseSO::GetRandomAnonymousBotInfo(DifficultyType difficulty) {
    return m_AnonymousBotGeneratorSO ? m_AnonymousBotGeneratorSO->GetRandomBotInfo(difficulty) : nullptr;
}

std::shared_ptr<AIBotInfo> PlayerDatabaseSO::GetBotByName(const std::string& name) const {
    // Searches authored bots only, for an exact match; if two share a name, the first in the list
    // wins.
    const auto found =
        std::ranges::find_if(m_BotInfos, [&name](const auto& bot) { return bot->userId() == name; });
    return found == m_BotInfos.end() ? nullptr : *found;
}

bool PlayerDatabaseSO::IsAnonymousBot(const std::shared_ptr<AIBotInfo>& bot) const {
    // Compares pointers, not names: a generated bot that shares an authored bot's name still
    // counts as anonymous.
    return std::ranges::find(m_BotInfos, bot) == m_BotInfos.end();
}

void PlayerDatabaseSO::OnEnable() {
    if (m_SavedDataSO) {
        m_SavedDataSO->onDataLoaded.Add({this, &PlayerDatabaseSO::OnDataLoaded});
    }
}

void PlayerDatabaseSO::OnDisable() {
    if (m_SavedDataSO) {
        m_SavedDataSO->onDataLoaded.Remove({this, &PlayerDatabaseSO::OnDataLoaded});
    }
}

void PlayerDatabaseSO::OnDataLoaded() {
    // Records of bots that are no longer authored stay in the file, should they come back.
    auto& records = m_SavedDataSO->Data()->m_BotInfosSaveData;
    for (const std::shared_ptr<AIBotInfo>& bot : m_BotInfos) {
        const auto found = std::ranges::find_if(
            records, [&bot](const auto& record) { return record && record->userId == bot->userId(); });
        std::shared_ptr<AIBotInfo::SaveData> record = found == records.end() ? nullptr : *found;
        if (!record) {
            // A bot without a record, such as one newly authored, supplies its own and has it
            // added to the saved list, so the next load finds it if that list is saved.
            record = bot->GetSaveData();
            records.push_back(record);
        }
        bot->InjectSaveData(record);
    }
}
