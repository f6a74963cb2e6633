/*
 * Times how long the leaderboard panel takes to show after a week away. It writes the content into
 * a TestGame, fills the player list, spawns the panel and lets the first showing pass untimed.
 * Each round then sets the last opening back a week and times one Show with one frame, and the
 * sorted times give the median and the slowest.
 */
#include "LeaderboardShow.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "competition/RegisterTypes.h"
#include "competition/leaderboard/LeaderboardManagerSO.h"
#include "competition/leaderboard/LeaderboardUI.h"
#include "core/RegisterTypes.h"
#include "engine/content/Content.h"
#include "engine/services/Clock.h"
#include "meta/RegisterTypes.h"
#include "presentation/RegisterTypes.h"
#include "shell/RegisterTypes.h"
#include "support/TestGame.h"

using namespace Engine;

namespace {

constexpr int botCount = 250;
constexpr int rounds = 30;
constexpr std::int64_t weekSeconds = std::int64_t{7} * 24 * 3600;

/// A bot whose points are a plain number, as a bot's saved record keeps them.
class Bot : public PersonalInfo {
public:
    // The name doubles as the user id, so each bot needs a name of its own.
    Bot(std::string name, float points) : botName(std::move(name)), points(points) {}

    bool isLocal() const override { return false; }
    std::string userId() const override { return botName; }
    std::string name() const override { return botName; }
    Ref<Sprite> avatar() const override { return nullptr; }
    Ref<Sprite> avatarFrame() const override { return nullptr; }
    std::string countryCode() const override { return "NO"; }
    Ref<Sprite> nationalFlag() const override { return nullptr; }
    float GetTotalNumOfPoints() const override { return points; }
    void SetTotalNumOfPoints(float amount) override { points = amount; }

private:
    std::string botName;
    float points;
};

/// The player, somewhere in the middle of the bots.
class Player : public Bot {
public:
    using Bot::Bot;
    bool isLocal() const override { return true; }
};

// A named type of its own, so that it can be registered and the content file can say "Players".
class Players : public ListVariable<std::shared_ptr<PersonalInfo>> {};

// The files must be written before anything loads them by name, and the arena names here must
// match the list in the manager's file.
void AuthorLeaderboard(TestGame& game) {
    for (const char* arena : {"a1", "a2", "a3", "a4", "a5"}) {
        game.Write(std::string("assets/") + arena + ".yaml",
                   "DroneArenaSO: {wonNumOfPoints: 20, lostNumOfPoints: -10}");
    }
    game.Write("assets/players.yaml", "Players: {}");
    game.Write("assets/leaderboard.yaml", R"(
        LeaderboardManagerSO:
          saveFileName: leaderboard
          playerDatabaseSO: players
          arenas: [a1, a2, a3, a4, a5]
          trackingMilestones: [100, 50, 10, 3]
          periods: [{Seconds: 60, Times: 1}, {Seconds: 3600, Times: 5}, {Seconds: 86400, Times: 20}]
    )");

    const Ref<Players> players = Content::Load<Players>("players");
    for (int index = 0; index < botCount; ++index) {
        // Spreads the bots over 0 to 996 in mixed order: Bot76 gets 988 and Bot77 gets 1001 % 997
        // = 4. As 997 is prime and exceeds the bot count, no two bots are equal, and none gets the
        // player's 480.
        players->Add(
            std::make_shared<Bot>("Bot" + std::to_string(index), static_cast<float>(index * 13 % 997)));
    }
    players->Add(std::make_shared<Player>("Player", 480));
}

// The component fields find their objects by path, so "Darkness" and "Panel/Board" must match the
// names of the children. The panel and its board both refer to the same leaderboard asset.
Ref<LeaderboardUI> SpawnPanel(TestGame& game) {
    return game.Spawn<LeaderboardUI>(R"(
        rect: stretch
        components:
          - Canvas
          - CanvasScaler
          - LeaderboardUI: {darkness: Darkness, board: Panel/Board, leaderboardManagerSO: leaderboard,
                            canvasGroup: Panel, leaderboard: Panel/Board}
        children:
          - {name: Darkness, from: ui/dimmer}
          - name: Panel
            rect: stretch
            components: [CanvasGroup]
            children:
              - {name: Board, from: leaderboard/board, components: [Leaderboard: {leaderboardManagerSO: leaderboard}]}
    )");
}

}  // namespace

ShowCost MeasureLeaderboardShow() {
    TestGame game([](TypeRegistry& types) {
        Core::RegisterTypes(types);
        Shell::RegisterTypes(types);
        Presentation::RegisterTypes(types);
        Meta::RegisterTypes(types);
        Competition::RegisterTypes(types);
        types.Add<Players>();
    });
    // The players come before the panel, which shows itself as soon as it starts.
    AuthorLeaderboard(game);
    const Ref<LeaderboardUI> panel = SpawnPanel(game);
    const Ref<LeaderboardManagerSO> leaderboard = Content::Load<LeaderboardManagerSO>("leaderboard");
    // The panel shows itself once it has started, which is the first showing ever.
    game.Wait(1);

    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        // Needed in every round, since a showing moves this time up to the present and would leave
        // the next one no week to catch up on.
        leaderboard->SetLastOpenTime(Clock::UnixSeconds() - weekSeconds);
        // Real time, because the game's own clock moves only when stepped.
        const auto start = std::chrono::steady_clock::now();
        panel->Show();
        game.Step();
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        // Guards against timing a showing that did no work: the opening time would still lie a
        // week back. The second allowed covers the step, which moves the game's clock on after
        // Show.
        if (leaderboard->LastOpenTime() < Clock::UnixSeconds() - 1) {
            throw std::logic_error("The bots did not fight");
        }
    }

    std::ranges::sort(times);
    // With 30 rounds the median is times[15], the upper of the two middle values.
    return {times[times.size() / 2], times.back()};
}
