#include "competition/leaderboard/PlayerDatabaseSO.h"

#include <cmath>
#include <regex>
#include <set>

#include <gmock/gmock.h>

#include "competition/leaderboard/PlayersFixture.h"
#include "competition/profile/NationalFlagManagerSO.h"
#include "core/persistence/PPrefVariables.h"
#include "engine/storage/Preferences.h"
#include "meta/items/ItemManagerSO.h"
#include "meta/items/ItemSO.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

class PlayerDatabaseSOTest : public PlayersFixture {};

bool IsRandomName(const std::string& name) {
    return std::regex_match(name, std::regex("PLAYER#[A-Z]{2}[0-9]{4}"));
}

}  // namespace

TEST(PlayerDatabaseSO, MakesNamesOfTwoCapitalLettersAndFourDigitsFromTheirWholeRanges) {
    CompetitionGame game;
    std::set<char> letters;
    std::set<char> digits;
    for (int draw = 0; draw < 2000; ++draw) {
        const std::string name = PlayerDatabaseSO::GenerateRandomName();
        ASSERT_TRUE(IsRandomName(name)) << name;
        letters.insert(name.begin() + 7, name.begin() + 9);
        digits.insert(name.begin() + 9, name.end());
    }
    EXPECT_EQ(letters.size(), 26u);
    EXPECT_EQ(digits.size(), 10u);
}

TEST_F(PlayerDatabaseSOTest, NamesThePlayerOnceAndForAllWhenFirstMet) {
    EXPECT_FALSE(Preferences::HasKey("testName"));
    const std::string name = Players()->GetValue()->back()->name();
    EXPECT_TRUE(IsRandomName(name)) << name;
    EXPECT_EQ(Preferences::GetString("testName"), name);

    game.Settings().seed = 2;
    game.Relaunch();
    EXPECT_EQ(Players()->LocalPlayerPersonalInfo()->name(), name);

    Preferences::SetString("testName", "Mo");
    game.Relaunch();
    EXPECT_EQ(Players()->LocalPlayerPersonalInfo()->userId(), "Mo");
}

TEST_F(PlayerDatabaseSOTest, ListsTheAuthoredBotsInOrderAndThenThePlayerInOneListForTheRun) {
    const auto players = Players()->GetValue();
    ASSERT_EQ(players->size(), 4u);
    for (size_t index = 0; index < 3; ++index) {
        EXPECT_EQ((*players)[index], Players()->BotInfos()[index]) << index;
        EXPECT_FALSE((*players)[index]->isLocal()) << index;
    }
    EXPECT_EQ(players->back(), Players()->LocalPlayerPersonalInfo());
    EXPECT_TRUE(players->back()->isLocal());
    EXPECT_EQ(Players()->GetValue(), players);
    EXPECT_EQ(Players()->Count(), 4);
}

TEST_F(PlayerDatabaseSOTest, ReadsThePlayerAfreshFromWhatIsStored) {
    const auto player = Players()->LocalPlayerPersonalInfo();

    player->SetTotalNumOfPoints(42.5f);
    EXPECT_EQ(Preferences::GetFloat("testPoints"), 42.5f);
    Preferences::SetFloat("testPoints", 7);
    EXPECT_EQ(player->GetTotalNumOfPoints(), 7);

    const auto flags = Content::Load<NationalFlagManagerSO>("test/flags");
    EXPECT_EQ(player->countryCode(), "");
    EXPECT_EQ(player->nationalFlag(), flags->GetNationalFlag("US"));
    flags->PlayerCountryCode()->SetValue("JP");
    EXPECT_EQ(player->countryCode(), "JP");
    EXPECT_EQ(player->nationalFlag(), flags->GetNationalFlag("JP"));

    EXPECT_EQ(player->avatar(), Picture("art/ui/face-blue.svg"));
    Players()->AvatarManagerSO()->CurrentItemInUseVariable()->SetValue(
        Content::Load<ItemSO>("test/avatars/red").Share());
    EXPECT_EQ(player->avatar(), Picture("art/ui/face-red.svg"));
    EXPECT_FALSE(player->avatarFrame()) << "there is no frame manager";
}

TEST_F(PlayerDatabaseSOTest, SavesEveryBotAtItsBasePointsOnTheFirstRun) {
    SpawnSavedDataManager();
    EXPECT_EQ(Bot("Bo")->GetTotalNumOfPoints(), 200);
    Bot("Bo")->SetTotalNumOfPoints(250);

    game.Relaunch();
    EXPECT_THAT(SavedPoints(), ElementsAre("Ada: 100", "Bo: 250", "Cy: 300"));
}

TEST_F(PlayerDatabaseSOTest, BindsEachBotToItsSavedPointsAndAddsARecordForABotThatHasNone) {
    // Dee is a bot of an earlier version, and Bo one of this.
    WriteRecord(R"({"botInfosSaveData": [
        {"userId": "Ada", "totalNumOfPoints": 150}, {"userId": "Dee", "totalNumOfPoints": 7},
        {"userId": "Cy", "totalNumOfPoints": 333}]})");
    SpawnSavedDataManager();

    EXPECT_EQ(Bot("Ada")->GetTotalNumOfPoints(), 150);
    EXPECT_EQ(Bot("Bo")->GetTotalNumOfPoints(), 200);
    EXPECT_EQ(Bot("Cy")->GetTotalNumOfPoints(), 333);
    Bot("Ada")->SetTotalNumOfPoints(std::nanf(""));
    Bot("Cy")->SetTotalNumOfPoints(-5);

    game.Relaunch();
    EXPECT_THAT(SavedPoints(), ElementsAre("Ada: nan", "Dee: 7", "Cy: -5", "Bo: 200"));
    SpawnSavedDataManager();
    EXPECT_TRUE(std::isnan(Bot("Ada")->GetTotalNumOfPoints())) << "kept as it is";
    EXPECT_EQ(Bot("Cy")->GetTotalNumOfPoints(), -5);
}

TEST_F(PlayerDatabaseSOTest, FindsAnAuthoredBotByItsExactName) {
    EXPECT_EQ(Players()->GetBotByName("Bo"), Players()->BotInfos()[1]);
    for (const char* stranger : {"bo", "Bo ", "", "Dee"}) {
        EXPECT_FALSE(Players()->GetBotByName(stranger)) << stranger;
    }
}

TEST_F(PlayerDatabaseSOTest, RefusesADatabaseWithoutThePlayersNameOrWithABotThatIsNone) {
    const struct {
        const char* database;
        const char* blamed;
    } cases[] = {
        {"PlayerDatabaseSO: {playerNumOfPointsVariable: test/points, nationalFlagManagerSO: test/flags}",
         "playerNameVariable"},
        {R"(PlayerDatabaseSO: {playerNameVariable: test/name, playerNumOfPointsVariable: test/points,
                               nationalFlagManagerSO: test/flags, botInfos: [{name: Ada}, ~]})",
         "botInfos"},
    };
    for (const auto& [database, blamed] : cases) {
        game.Write("assets/test/players.yaml", database);
        game.Relaunch();
        EXPECT_THAT([] { Players(); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(blamed)))
            << blamed;
    }
}
