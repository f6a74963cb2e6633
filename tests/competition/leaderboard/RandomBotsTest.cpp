/*
 * Draws random bots from the player database many times over and checks what comes out. Draws give
 * either bots written in the test's assets or anonymous ones made up on the spot, and
 * IsAnonymousBot tells the two apart. As a single draw proves little, the tests gather results in
 * counters and sets and judge the share or the distinct values. The last test swaps the assets for
 * empty ones, where the draws must still return, with null or blank parts.
 */
#include <cmath>
#include <set>

#include <gmock/gmock.h>

#include "competition/leaderboard/AnonymousBotGeneratorSO.h"
#include "competition/leaderboard/PlayersFixture.h"
#include "competition/profile/NationalFlagManagerSO.h"

using namespace Engine;

namespace {

class RandomBotsTest : public PlayersFixture {};

}  // namespace

// The 2000 draws share one counter. A Hard request yields either Bo or a made-up bot, whose
// difficulty is Medium and not the one asked for.
TEST_F(RandomBotsTest, GivesAnAuthoredBotOfTheDifficultyThreeTimesInTenAndElseAnAnonymousMediumOne) {
    int authored = 0;
    for (int draw = 0; draw < 2000; ++draw) {
        const auto bot = Players()->GetRandomBotInfo(DifficultyType::Hard);
        ASSERT_TRUE(bot);
        if (Players()->IsAnonymousBot(bot)) {
            EXPECT_EQ(bot->difficultyType(), DifficultyType::Medium);
        } else {
            ++authored;
            EXPECT_EQ(bot, Bot("Bo"));
        }
    }
    // With a true share of 0.3 about 600 of the 2000 draws are authored, and the tolerance accepts
    // 520 to 680. The standard deviation is near 0.01, so the margin is about four of them and
    // chance failures are rare.
    EXPECT_NEAR(authored / 2000.0, 0.3, 0.04);
    EXPECT_EQ(Players()->Count(), 4) << "no bot made up is added";
}

TEST_F(RandomBotsTest, GivesAnAuthoredBotEvenWhenThePredicateAcceptsNone) {
    std::set<std::shared_ptr<AIBotInfo>> drawn;
    int asked = 0;
    for (int draw = 0; draw < 30; ++draw) {
        // The predicate refuses everything, so it serves only to count how often one call asks
        // before it falls back to a bot that was refused.
        drawn.insert(Players()->GetRandomBotInfoOnTopRank([&asked](const AIBotInfo&) {
            ++asked;
            return false;
        }));
    }
    EXPECT_EQ(asked, 30 * 102) << "each gives up after a first draw and 101 more";
    EXPECT_FALSE(drawn.contains(nullptr));

    // A null predicate sets no condition. These extra draws fill the same set, so that all three
    // authored bots have turned up by the time its size is checked.
    for (int draw = 0; draw < 300; ++draw) {
        drawn.insert(Players()->GetRandomBotInfoOnTopRank(nullptr));
    }
    EXPECT_EQ(drawn.size(), 3u);
}

TEST_F(RandomBotsTest, MakesUpABotFromTheGeneratorsAvatarsTheItemsAndTheFlags) {
    const auto flags = Content::Load<NationalFlagManagerSO>("test/flags");
    std::set<Ref<Sprite>> avatars;
    std::set<std::string> countries;
    std::set<float> points;
    for (int draw = 0; draw < 3000; ++draw) {
        const auto bot = Players()->GetRandomAnonymousBotInfo(DifficultyType::Insane);
        ASSERT_TRUE(Players()->IsAnonymousBot(bot));
        // A made-up name must not match a bot in the database, since the name also serves as the
        // user id.
        EXPECT_FALSE(Players()->GetBotByName(bot->name()));
        EXPECT_EQ(bot->userId(), bot->name());
        EXPECT_EQ(bot->difficultyType(), DifficultyType::Insane);
        EXPECT_FALSE(bot->avatarFrame());
        EXPECT_EQ(bot->nationalFlag(), flags->GetNationalFlag(bot->countryCode()));
        EXPECT_EQ(bot->GetTotalNumOfPoints(), std::floor(bot->GetTotalNumOfPoints()));
        avatars.insert(bot->avatar());
        countries.insert(bot->countryCode());
        points.insert(bot->GetTotalNumOfPoints());
    }

    EXPECT_EQ(avatars,
              (std::set<Ref<Sprite>>{Picture("art/ui/face-green.svg"), Picture("art/ui/face-orange.svg"),
                                     Picture("art/ui/face-blue.svg"), Picture("art/ui/face-red.svg")}));
    EXPECT_EQ(countries, (std::set<std::string>{"US", "FR", "JP"}));
    // Points are whole numbers from 0 to 100 with both ends included, which makes 101 values. At
    // 3000 draws each value comes up about 30 times on average, so a missing one points to a wrong
    // range.
    EXPECT_EQ(points.size(), 101u);
    EXPECT_EQ(*points.begin(), 0);
    EXPECT_EQ(*points.rbegin(), 100);

    for (const auto& bot : Players()->BotInfos()) {
        EXPECT_FALSE(Players()->IsAnonymousBot(bot)) << bot->name();
    }
}

TEST_F(RandomBotsTest, KeepsAnAnonymousBotsPointsInMemoryAndItsBasePointsUnchanged) {
    const auto bot = Players()->GetRandomAnonymousBotInfo(DifficultyType::Noob);
    const float base = bot->GetTotalNumOfPoints();
    bot->SetTotalNumOfPoints(base + 20);
    EXPECT_EQ(bot->GetTotalNumOfPoints(), base + 20);
    // The save data must carry the bot's own user id even though the bot is not in the database.
    EXPECT_EQ(bot->GetSaveData()->userId, bot->userId());
}

TEST_F(RandomBotsTest, GivesNoneWhereThereIsNothingToDrawFrom) {
    WriteBots("[]");
    game.Write("assets/test/anonymous.yaml", "AnonymousBotGeneratorSO: {playerDatabaseSO: test/players}");
    game.Write("assets/test/players.yaml", R"(
        PlayerDatabaseSO:
          playerNameVariable: test/name
          playerNumOfPointsVariable: test/points
          nationalFlagManagerSO: {NationalFlagManagerSO: {playerCountryCode: test/country}}
          anonymousBotGeneratorSO: test/anonymous
    )");
    // The relaunch has to follow all three writes, so that the database and the generator are
    // loaded from the new assets.
    game.Relaunch();

    EXPECT_FALSE(Players()->GetRandomBotInfoOnTopRank(nullptr));
    const auto generator = Content::Load<AnonymousBotGeneratorSO>("test/anonymous");
    EXPECT_FALSE(generator->RandomAvatar());
    EXPECT_FALSE(generator->RandomAvatarFrame());
    EXPECT_FALSE(generator->RandomCountryInfo());

    const auto bot = Players()->GetRandomAnonymousBotInfo(DifficultyType::Easy);
    EXPECT_FALSE(bot->avatar());
    EXPECT_EQ(bot->countryCode(), "");
    EXPECT_FALSE(bot->nationalFlag());
    // The bot just made up is not added here either: the list holds one entry, and the authored
    // bots are gone.
    EXPECT_EQ(Players()->GetValue()->size(), 1u);
}
