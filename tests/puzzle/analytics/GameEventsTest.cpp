/*
 * Checks how game events travel from their senders to the analytics services. The fixture swaps
 * the game's dispatcher for one whose services are mostly probes, which turn what they receive
 * into text, so a test compares plain strings in order of arrival. Events are raised directly
 * through static senders, or indirectly by power-ups, currency, level codes and scene components.
 * Reading the lines empties the list, so an assertion covers what came since the previous reading.
 * Some reports go out at once and others wait for the end of the frame, so several tests read both
 * before and after a step.
 */
#include <stdexcept>

#include <fmt/format.h>

#include "core/events/GameEventHandler.h"
#include "puzzle/PuzzleEventCodes.h"
#include "puzzle/analytics/AnalyticsFixture.h"
#include "puzzle/analytics/BoosterEvent.h"
#include "puzzle/analytics/EconomyEvent.h"
#include "puzzle/analytics/GameEvent.h"
#include "puzzle/analytics/MainLevelEvent.h"
#include "puzzle/analytics/PowerUpEvent.h"
#include "shell/analytics/AnalyticsManager.h"
#include "shell/economy/EconomyEventCode.h"

using namespace Engine;
using namespace Carrowind;
using Quenloft::Events::GameEventHandler;
using testing::ElementsAre;
using testing::IsEmpty;
using VantorGames::Analytics::AnalyticsManager;
using VantorGames::Analytics::AnalyticsParameters;
using VantorGames::Analytics::AnalyticsService;

namespace {

/// Takes every one of the game's events, and writes down what it got.
class Probe : public AnalyticsService,
              public GameEvent::ILogger,
              public MainLevelEvent::ILogger,
              public BoosterEvent::ILogger,
              public EconomyEvent::ILogger,
              public PowerUpEvent::ILogger {
public:
    // Makes `throws` settable from scene text, which is how Thrower gets its value below. `heard`
    // has no field here and is filled only by Hear.
    static void Describe(Type<Probe>& type) {
        type.Base<AnalyticsService>();
        type.Field("throws", &Probe::throws);
    }

    // The prefix sets the keyed form apart: an event that arrived both as its own call and as a
    // keyed one would add a line, and the exact lists below would no longer match.
    void SendEventLog(const std::string& eventKey, const AnalyticsParameters& /*additionData*/) override {
        Hear("keyed " + eventKey);
    }
    void GameStarted() override { Hear("GameStarted"); }
    void MainLevelStarted(const std::string& type, const std::string& number,
                          Ref<GA_LevelData> info) override {
        Hear("MainLevelStarted " + Level(type, number, info));
    }
    void MainLevelStep(const std::string& type, const std::string& number, Ref<GA_LevelData> info) override {
        Hear("MainLevelStep " + Level(type, number, info));
    }
    void MainLevelFailed(const std::string& type, const std::string& number,
                         Ref<GA_LevelData> info) override {
        Hear("MainLevelFailed " + Level(type, number, info));
    }
    void MainLevelCompleted(const std::string& type, const std::string& number,
                            Ref<GA_LevelData> info) override {
        Hear("MainLevelCompleted " + Level(type, number, info));
    }
    void MainLevelAbandoned(const std::string& type, const std::string& number,
                            Ref<GA_LevelData> info) override {
        Hear("MainLevelAbandoned " + Level(type, number, info));
    }
    void LogBoosterEvent(const std::string& boosterType, int levelIndex, int usedTime) override {
        Hear(fmt::format("LogBoosterEvent {} {} {}", boosterType, levelIndex, usedTime));
    }
    void LogSourceEvent(CurrencyType currency, int amount, const std::string& location,
                        const std::string& itemId, Ref<GA_LevelData> info) override {
        Hear(fmt::format("LogSourceEvent {} {} {} '{}' {}", NameOf(currency), amount, location, itemId,
                         Has(info)));
    }
    void LogSinkEvent(CurrencyType currency, int amount, const std::string& location,
                      const std::string& itemId, Ref<GA_LevelData> info) override {
        // The quotes keep an empty item id visible: a sink of 9 Standard at Upgrade with no item
        // and no context reads "LogSinkEvent Standard 9 Upgrade '' none".
        Hear(fmt::format("LogSinkEvent {} {} {} '{}' {}", NameOf(currency), amount, location, itemId,
                         Has(info)));
    }
    void LogPowerupEvent(const std::string& powerUpName, Ref<GA_LevelData> info) override {
        Hear(fmt::format("LogPowerupEvent {} used={}", powerUpName, info->BoosterData().BoosterUsed));
    }

    std::vector<std::string> heard;

private:
    // Reads the score when the event arrives and keeps it as text, so later changes to the shared
    // level data don't alter lines already heard. The context is dereferenced unchecked, so level
    // events need one, as LogPowerupEvent does; economy events may come without.
    static std::string Level(const std::string& type, const std::string& number, Ref<GA_LevelData> info) {
        return fmt::format("{} {} reached={}", type, number, info->GameplayData().ReachedScore);
    }
    static const char* Has(Ref<GA_LevelData> info) { return info ? "context" : "none"; }

    // Throws before it records, so a throwing probe's list stays as it was.
    void Hear(std::string line) {
        if (throws) {
            throw std::runtime_error("the kit is down");
        }
        heard.push_back(std::move(line));
    }

    bool throws = false;
};

/// The game's managers and a level's analytics, with a dispatcher of probes in place of the game's.
class GameEventsTest : public AnalyticsFixture {
protected:
    GameEventsTest() : AnalyticsFixture([](TypeRegistry& types) { types.Add<Probe>(); }) {
        // The game's own dispatcher goes before its replacement is spawned, so the two never stand
        // side by side.
        DestroyNow(AnalyticsManager::Instance()->GetObject());
        // The order in `services` matters: Thrower comes before First, so that an exception can be
        // seen to keep the event from First. Thrower and Off start disabled.
        dispatcher = game.Spawn<AnalyticsManager>(R"(
            components: [AnalyticsManager: {services: [Thrower, Keyed, First, Off]}]
            children:
              - {name: Thrower, components: [Probe: {throws: true, enableAnalyticsLogging: false}]}
              - {name: Keyed, components: [FacebookAnalyticsService]}
              - {name: First, components: [Probe]}
              - {name: Off, components: [Probe: {enableAnalyticsLogging: false}]}
        )");
        probe = dispatcher->GetObject()->Find("First")->GetComponent<Probe>();
    }

    /// What the probe has heard since the last call.
    std::vector<std::string> Heard() { return std::exchange(probe->heard, {}); }

    Ref<AnalyticsManager> dispatcher;
    Ref<Probe> probe;
};

}  // namespace

// Sends straight through the static senders, so the order of the calls is the order of the
// expected lines. No level has been played, and the level data then gives a reached score of 1 and
// no boosters used.
TEST_F(GameEventsTest, EachEventReachesOnlyTheEnabledServicesThatImplementIt) {
    const Ref<GA_LevelData> info = GA_LevelData::Instance();
    GameEvent::GameStarted(dispatcher);
    MainLevelEvent::MainLevelStarted(dispatcher, "main", "7", info);
    MainLevelEvent::MainLevelStep(dispatcher, "main", "7", info);
    MainLevelEvent::MainLevelFailed(dispatcher, "main", "7", info);
    MainLevelEvent::MainLevelCompleted(dispatcher, "main", "7", info);
    MainLevelEvent::MainLevelAbandoned(dispatcher, "main", "7", info);
    BoosterEvent::LogBoosterEvent(dispatcher, "hammer", 4, 2);
    EconomyEvent::LogSourceEvent(dispatcher, CurrencyType::Premium, 3, "GemPack", "gems_3", info);
    EconomyEvent::LogSinkEvent(dispatcher, CurrencyType::Standard, 9, "Upgrade", "", nullptr);
    PowerUpEvent::LogPowerupEvent(dispatcher, "DYNAMITE", info);
    // Two frames give anything deferred time to arrive, so a late duplicate would show up in the
    // list.
    game.Step(2);

    EXPECT_THAT(Heard(),
                ElementsAre("GameStarted", "MainLevelStarted main 7 reached=1",
                            "MainLevelStep main 7 reached=1", "MainLevelFailed main 7 reached=1",
                            "MainLevelCompleted main 7 reached=1", "MainLevelAbandoned main 7 reached=1",
                            "LogBoosterEvent hammer 4 2", "LogSourceEvent Premium 3 GemPack 'gems_3' context",
                            "LogSinkEvent Standard 9 Upgrade '' none", "LogPowerupEvent DYNAMITE used=0"));
    // The disabled probes heard nothing, and no event has a keyed form for the others.
    EXPECT_TRUE(dispatcher->GetObject()->Find("Off")->GetComponent<Probe>()->heard.empty());
    EXPECT_THAT(Sent(), IsEmpty());

    // The senders accept a missing dispatcher. The list was emptied by the reading above, so the
    // last check covers just these two calls.
    GameEvent::GameStarted(nullptr);
    PowerUpEvent::LogPowerupEvent(nullptr, "DYNAMITE", info);
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(GameEventsTest, WhatAServiceThrowsReachesTheSenderAndTheServicesAfterItMissTheEvent) {
    // Once enabled, Thrower takes its turn ahead of First. Its exception leaves GameStarted
    // itself, and First hears nothing.
    dispatcher->GetObject()->Find("Thrower")->GetComponent<Probe>()->SetEnableAnalyticsLogging(true);
    EXPECT_THROW(GameEvent::GameStarted(dispatcher), std::runtime_error);
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(GameEventsTest, APowerUpTakenIntoUseIsReportedAtTheEndOfItsFrameWithTheContextCountingIt) {
    UsePowerUp(PowerUpType::REFRESH);
    // Nothing may arrive yet: the report is held until the step below, and by then the level data
    // counts this use, hence used=1.
    EXPECT_THAT(Heard(), IsEmpty());
    game.Step();
    EXPECT_THAT(Heard(), ElementsAre("LogPowerupEvent REFRESH used=1"));

    // None of these carries a power-up: an empty payload, a string and a value of another enum.
    // The string spells REFRESH but is not the enum value, so it must be ignored like the others.
    const Payload others[] = {{}, {std::string("REFRESH")}, {ColorType::Red}};
    for (const Payload& payload : others) {
        GameEventHandler::Invoke(PowerUpEventCode::OnUsePowerUp, payload);
    }
    game.Step();
    EXPECT_THAT(Heard(), IsEmpty());

    // Without a dispatcher nothing is sent, and nothing goes wrong.
    DestroyNow(dispatcher->GetObject());
    UsePowerUp(PowerUpType::EXTRA_SLOT);
    game.Step();
}

// No frame is stepped here, so the lines arrive during the calls themselves. Amounts are cut, not
// rounded: 12.7 becomes 12. The last argument of Spend decides whether it is reported, so the
// "quiet" spend leaves no line.
TEST_F(GameEventsTest, CurrencyMovesAreReportedAtOnceInWholeUnitsWithTheirPlaceAndItem) {
    coins->SetValue(100);
    WinLevel(20);
    coins->Spend(12.7f, ResourceLocation::Upgrade, "hammer", true);
    coins->Spend(1, ResourceLocation::Upgrade, "quiet", false);

    EXPECT_THAT(Heard(), ElementsAre("LogSourceEvent Standard 20 None '' context",
                                     "MainLevelCompleted main 1 reached=1",
                                     "LogSinkEvent Standard 12 Upgrade 'hammer' context"));

    // The probe goes with its parent, so nothing is read afterwards; the spend just has to finish
    // without an exception.
    DestroyNow(dispatcher->GetObject());
    coins->Spend(1, ResourceLocation::Upgrade, "hammer", true);
}

TEST_F(GameEventsTest, TheLevelLoggerReportsFromTheCodesAtTheEndOfEachFrame) {
    game.Spawn("components: [LevelEventLogger]");
    // The rows run in order on one game and build on each other: the stage update raises the
    // reached score from 1 to 2, and the endings still read 2. OnEndLevel is reported only for a
    // bool, false as a failure and true as a completion, so the string gives nothing.
    const struct {
        CW_LevelControllerEventCode code;
        Payload payload;
        std::vector<std::string> reported;
    } cases[] = {
        {CW_LevelControllerEventCode::OnStartLevel, {2, 5}, {"MainLevelStarted main 1 reached=1"}},
        {CW_LevelControllerEventCode::OnUpdateStage, {1}, {"MainLevelStep main 1 reached=2"}},
        {CW_LevelControllerEventCode::OnEndLevel, {std::string("won")}, {}},
        {CW_LevelControllerEventCode::OnEndLevel, {false}, {"MainLevelFailed main 1 reached=2"}},
        {CW_LevelControllerEventCode::OnEndLevel, {true}, {"MainLevelCompleted main 1 reached=2"}},
    };
    for (const auto& [code, payload, reported] : cases) {
        GameEventHandler::Invoke(code, payload);
        EXPECT_THAT(Heard(), IsEmpty()) << NameOf(code);
        game.Step();
        EXPECT_EQ(Heard(), reported) << NameOf(code);
    }
}

TEST_F(GameEventsTest, TheGameStartIsReportedOnceAsTheInvokerStartsAndOnlyToADispatcher) {
    game.Spawn("components: [GameStartEventInvoker]");
    // With three frames, a start reported in each of them would be heard more than once.
    game.Step(3);
    EXPECT_THAT(Heard(), ElementsAre("GameStarted"));

    DestroyNow(dispatcher->GetObject());
    game.Spawn("components: [GameStartEventInvoker]");
    game.Step();
}
