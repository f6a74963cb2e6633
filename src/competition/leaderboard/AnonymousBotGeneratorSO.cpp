/*
 * Makes up a bot by drawing its name, picture, country and points one after the other and building
 * an AIBotInfo from them. Pictures come from a single pool, the authored sprites followed by the
 * items of a manager. Countries and managers are reached through the player database, so the asset
 * needs one.
 */
#include "competition/leaderboard/AnonymousBotGeneratorSO.h"

#include "competition/leaderboard/PlayerDatabaseSO.h"
#include "engine/base/Random.h"
#include "meta/items/ItemManagerSO.h"
#include "meta/items/ItemSOHelper.h"

using namespace Engine;

void AnonymousBotGeneratorSO::Describe(Type<AnonymousBotGeneratorSO>& type) {
    type.Field("playerDatabaseSO", &AnonymousBotGeneratorSO::m_PlayerDatabaseSO);
    type.Field("avatars", &AnonymousBotGeneratorSO::m_Avatars);
    type.Field("avatarFrames", &AnonymousBotGeneratorSO::m_AvatarFrames);
    type.Check(&AnonymousBotGeneratorSO::CheckDatabase);
}

// The draws follow the database reference without testing it, so its absence has to be reported
// here.
void AnonymousBotGeneratorSO::CheckDatabase() const {
    if (!m_PlayerDatabaseSO) {
        throw InvalidField("playerDatabaseSO",
                           "the bots take their countries and pictures from the database");
    }
}

std::shared_ptr<AIBotInfo> AnonymousBotGeneratorSO::GetRandomBotInfo(DifficultyType difficulty) {
    // Drawn in this order, so that a seed always makes the same bot.
    std::string name = PlayerDatabaseSO::GenerateRandomName();
    // Each draw is a statement of its own, because C++ does not fix the order in which a call's
    // arguments are evaluated.
    const Ref<Sprite> avatar = RandomAvatar();
    const std::optional<NationalFlagManagerSO::Country> country = RandomCountryInfo();
    const float points = RandomNumOfMedals();
    return std::make_shared<AIBotInfo>(std::move(name), avatar, country, points, CreateBossTypes(difficulty));
}

Ref<Sprite> AnonymousBotGeneratorSO::RandomAvatar() {
    return RandomAvatarOrFrame(m_Avatars, m_PlayerDatabaseSO->AvatarManagerSO());
}

Ref<Sprite> AnonymousBotGeneratorSO::RandomAvatarFrame() {
    return RandomAvatarOrFrame(m_AvatarFrames, m_PlayerDatabaseSO->FrameManagerSO());
}

Ref<Sprite> AnonymousBotGeneratorSO::RandomAvatarOrFrame(const std::vector<Ref<Sprite>>& sprites,
                                                         Ref<ItemManagerSO<>> manager) {
    const int spriteCount = static_cast<int>(sprites.size());
    const int count = spriteCount + (manager ? manager->ItemCount() : 0);
    if (count == 0) {
        return nullptr;
    }

    // The upper end is exclusive. With 3 sprites and 5 items the index runs from 0 to 7: 0 to 2
    // pick a sprite, and 6 picks item 3.
    const int index = Random::Range(0, count);
    if (index < spriteCount) {
        return sprites[index];
    }
    const std::shared_ptr<ItemSO> item = manager->Items()->at(index - spriteCount);
    // An empty item slot keeps its share of the draw and yields no picture.
    return item ? ItemSOHelper::GetThumbnailImage(*item) : nullptr;
}

std::optional<NationalFlagManagerSO::Country> AnonymousBotGeneratorSO::RandomCountryInfo() {
    return m_PlayerDatabaseSO->NationalFlagManagerSO()->GetRandomCountryInfo();
}

float AnonymousBotGeneratorSO::RandomNumOfMedals() {
    // The + 1 lets the exclusive upper end reach 100 itself.
    return static_cast<float>(Random::Range(0, mostMedals + 1));
}

DifficultyType AnonymousBotGeneratorSO::CreateBossTypes(DifficultyType difficulty) {
    return difficulty;
}
