#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "competition/CompetitionGame.h"
#include "competition/leaderboard/PlayerDatabaseSO.h"
#include "engine/content/Json.h"
#include "engine/storage/SaveFiles.h"

/// A database of three authored bots, Ada, Bo and Cy, with a table of three flags, two avatars of the
/// generator's own and two avatar items, of which the first is in use.
class PlayersFixture : public testing::Test {
protected:
    PlayersFixture() {
        game.Write("assets/test/name.yaml", "PPrefStringVariable: {key: testName}");
        game.Write("assets/test/points.yaml", "PPrefFloatVariable: {key: testPoints}");
        game.Write("assets/test/country.yaml", "PPrefStringVariable: {key: testCountry}");
        game.Write("assets/test/flags.yaml", R"(
            NationalFlagManagerSO:
              playerCountryCode: test/country
              countryInfoDictionary:
                "US": {nationalFlag: art/flags/us.png}
                "FR": {nationalFlag: art/flags/fr.png}
                "JP": {nationalFlag: art/flags/jp.png}
        )");
        for (const char* face : {"blue", "red"}) {
            game.Write(
                fmt::format("assets/test/avatars/{}.yaml", face),
                fmt::format(
                    "ItemSO: {{itemModules: [MonoImageItemModule: {{thumbnailImage: art/ui/face-{}.svg}}]}}",
                    face));
        }
        game.Write("assets/test/avatars/manager.yaml", R"(
            ItemManagerSO<void>:
              initialValue: [test/avatars/blue, test/avatars/red]
              currentItemInUse:
                PPrefItemSOVariable: {key: testAvatar, itemSOList: test/avatars/manager, initialValue: test/avatars/blue}
        )");
        game.Write("assets/test/saved.yaml",
                   "PlayerDatabaseSavedDataSO: {saveFileName: bots, playerDatabaseSO: test/players}");
        game.Write("assets/test/anonymous.yaml", R"(
            AnonymousBotGeneratorSO:
              playerDatabaseSO: test/players
              avatars: [art/ui/face-green.svg, art/ui/face-orange.svg]
        )");
        WriteBots(R"([
            {name: Ada, totalNumOfPoints: 100, difficultyType: Easy, countryCode: FR, countryFlag: art/flags/fr.png},
            {name: Bo, totalNumOfPoints: 200, difficultyType: Hard},
            {name: Cy, totalNumOfPoints: 300, difficultyType: Insane, countryCode: JP}])");
    }

    /// The authored bots, as a list in YAML; the rest of the database stays the same.
    void WriteBots(std::string_view bots) {
        game.Write("assets/test/players.yaml", fmt::format(R"(
            PlayerDatabaseSO:
              playerNameVariable: test/name
              playerNumOfPointsVariable: test/points
              avatarManagerSO: test/avatars/manager
              nationalFlagManagerSO: test/flags
              savedDataSO: test/saved
              anonymousBotGeneratorSO: test/anonymous
              botInfos: {})",
                                                           bots));
    }

    static Engine::Ref<PlayerDatabaseSO> Players() {
        return Engine::Content::Load<PlayerDatabaseSO>("test/players");
    }
    static std::shared_ptr<AIBotInfo> Bot(const std::string& name) { return Players()->GetBotByName(name); }
    static Engine::Ref<Engine::Sprite> Picture(const std::string& file) {
        return Engine::Content::Load<Engine::Sprite>(file);
    }

    /// The saved-data manager of a scene, which loads the bots' file now and saves it when the game quits.
    void SpawnSavedDataManager() {
        game.Spawn("components: [SavedDataManager: {savedDataSOs: [test/saved]}]");
    }

    static Engine::SaveSettings BotsFile() { return {"bots", Engine::EncryptionType::None, ""}; }

    static void WriteRecord(std::string_view json) {
        Engine::SaveFiles::SaveRecord("default", Engine::ParseJson(json, "record"), BotsFile());
    }

    /// The saved records, each as "name: points".
    static std::vector<std::string> SavedPoints() {
        std::vector<std::string> saved;
        const Engine::DataNode record = Engine::SaveFiles::LoadRecord("default", BotsFile()).value();
        for (const Engine::DataNode& bot : record.Find("botInfosSaveData")->Items()) {
            saved.push_back(bot.Find("userId")->Text() + ": " + bot.Find("totalNumOfPoints")->Text());
        }
        return saved;
    }

    CompetitionGame game;
};
