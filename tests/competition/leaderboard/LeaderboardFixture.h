#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "competition/CompetitionGame.h"
#include "competition/leaderboard/LeaderboardManagerSO.h"
#include "competition/leaderboard/PersonalInfo.h"
#include "engine/content/Content.h"

/// Someone on the leaderboard: a name and points, which the local player keeps in its points variable, as the
/// real one keeps them in the player's preferences.
class TestPlayer : public PersonalInfo {
public:
    TestPlayer(std::string name, float points) : playerName(std::move(name)), points(points) {}
    TestPlayer(std::string name, Engine::Ref<FloatVariable> localPoints)
        : playerName(std::move(name)), localPoints(localPoints) {}

    bool isLocal() const override { return isLocalPlayer; }
    std::string userId() const override { return playerName; }
    std::string name() const override { return playerName; }
    Engine::Ref<Engine::Sprite> avatar() const override { return avatarSprite; }
    Engine::Ref<Engine::Sprite> avatarFrame() const override { return frameSprite; }
    std::string countryCode() const override { return "NO"; }
    Engine::Ref<Engine::Sprite> nationalFlag() const override { return flagSprite; }
    float GetTotalNumOfPoints() const override { return isLocalPlayer ? localPoints->GetValue() : points; }
    void SetTotalNumOfPoints(float amount) override {
        if (isLocalPlayer) {
            localPoints->SetValue(amount);
        } else {
            points = amount;
        }
    }

    Engine::Ref<Engine::Sprite> avatarSprite;
    Engine::Ref<Engine::Sprite> frameSprite;
    Engine::Ref<Engine::Sprite> flagSprite;

private:
    std::string playerName;
    float points = 0;
    Engine::Ref<FloatVariable> localPoints;
    bool isLocalPlayer = static_cast<bool>(localPoints);
};

/// The player database of these tests: a list that the test fills.
class TestPlayerList : public ListVariable<std::shared_ptr<PersonalInfo>> {};

/// A leaderboard over a list of players that each test fills, with three arenas: "tally", where every fight
/// brings a point, so that points count fights; "yard" (+20 or -10) and "sky" (+35 or -5). The bots fight
/// once after a minute away, five times after an hour and twenty times after a day.
class LeaderboardFixture : public testing::Test {
protected:
    using Players = std::vector<std::shared_ptr<TestPlayer>>;

    LeaderboardFixture() : game([](Engine::TypeRegistry& types) { types.Add<TestPlayerList>(); }) {
        game.Write("assets/players.yaml", "TestPlayerList: {}");
        game.Write("assets/points.yaml", "FloatVariable: {}");
        game.Write("assets/tally.yaml", "DroneArenaSO: {wonNumOfPoints: 1, lostNumOfPoints: 1}");
        game.Write("assets/yard.yaml", "DroneArenaSO: {wonNumOfPoints: 20, lostNumOfPoints: -10}");
        game.Write("assets/sky.yaml", "DroneArenaSO: {wonNumOfPoints: 35, lostNumOfPoints: -5}");
        AuthorBoard();
    }

    static constexpr const char* defaultPeriods =
        "[{Seconds: 60, Times: 1}, {Seconds: 3600, Times: 5}, {Seconds: 86400, Times: 20}]";

    void AuthorBoard(const std::string& arenas = "[tally]",
                     const std::string& milestones = "[100, 50, 10, 3]",
                     const std::string& periods = defaultPeriods) {
        game.Write("assets/leaderboard.yaml",
                   "LeaderboardManagerSO: {saveFileName: leaderboard, playerDatabaseSO: "
                   "players, playerNumOfPoints: points, arenas: " +
                       arenas + ", trackingMilestones: " + milestones + ", periods: " + periods + "}");
    }

    /// Bots named B0, B1... with these points, then the local player "Me", in the database's order.
    Players Join(const std::vector<float>& botPoints, float playerPoints) {
        Players players;
        for (size_t index = 0; index < botPoints.size(); ++index) {
            players.push_back(std::make_shared<TestPlayer>("B" + std::to_string(index), botPoints[index]));
        }
        Points()->SetValue(playerPoints);
        players.push_back(std::make_shared<TestPlayer>("Me", Points()));
        for (const auto& player : players) {
            Engine::Content::Load<TestPlayerList>("players")->Add(player);
        }
        return players;
    }

    static Engine::Ref<LeaderboardManagerSO> Board() {
        return Engine::Content::Load<LeaderboardManagerSO>("leaderboard");
    }
    static Engine::Ref<FloatVariable> Points() { return Engine::Content::Load<FloatVariable>("points"); }

    static std::vector<std::string> RankedNames() {
        std::vector<std::string> names;
        for (const auto& player : Board()->Entries()) {
            names.push_back(player->name());
        }
        return names;
    }

    void Advance(double seconds) { game.clock->Advance(Engine::TimeSpan::FromSeconds(seconds)); }

    CompetitionGame game;
};
