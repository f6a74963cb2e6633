#include <gmock/gmock.h>

#include "engine/routines/Time.h"
#include "shell/ShellGame.h"
#include "shell/analytics/AnalyticsManager.h"
#include "shell/analytics/AppMetricaAnalyticsService.h"
#include "shell/analytics/LevelEvents.h"
#include "shell/analytics/vendors/AdjustSdk.h"
#include "shell/analytics/vendors/FacebookSdk.h"
#include "support/LogWatch.h"

using namespace Engine;
using namespace VantorGames::Analytics;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Puts a space before each pair, so the result can be appended straight to an event name. A value
// that is not text is read as an int, so parameters of other types don't belong here.
std::string Describe(const AnalyticsParameters& parameters) {
    std::string text;
    for (const auto& [name, value] : parameters) {
        const auto word = value.TryGet<std::string>();
        text += fmt::format(" {}={}", name, word ? *word : std::to_string(value.Get<int>()));
    }
    return text;
}

class AnalyticsServicesTest : public testing::Test {
protected:
    // Removes the game's own dispatcher so that the one a test spawns can take its place.
    AnalyticsServicesTest() {
        DestroyNow(AnalyticsManager::Instance()->GetObject());
        FacebookSdk::Use(facebook);
        AdjustSdk::Use(adjust);
    }

    /// The app events that have left for the kit so far.
    std::vector<std::string> Sent() const {
        std::vector<std::string> sent;
        for (const auto& event : facebook->appEvents) {
            sent.push_back(event.eventName + Describe(event.parameters));
        }
        return sent;
    }

    Ref<AnalyticsManager> SpawnFacebookOnly() {
        return game.Spawn<AnalyticsManager>(R"(
            components: [AnalyticsManager: {services: [Facebook]}]
            children: [{name: Facebook, components: [FacebookAnalyticsService]}]
        )");
    }

    ShellGame game;
    // The test keeps its own handle to the recorder that it hands to the kit's front, so both look
    // at the same recorded events.
    std::shared_ptr<RecordingFacebookSdk> facebook = std::make_shared<RecordingFacebookSdk>();
    std::shared_ptr<RecordingAdjustSdk> adjust = std::make_shared<RecordingAdjustSdk>();
};

}  // namespace

TEST_F(AnalyticsServicesTest, EachServiceHandlesTheLevelEventsInItsOwnWay) {
    const auto dispatcher = game.Spawn<AnalyticsManager>(R"(
        components:
          - AnalyticsManager: {services: [Adjust, AppMetrica, Appsflyer, Facebook, Flurry, GA, Engine]}
        children:
          - {name: Adjust, components: [AdjustAnalyticsService: {logger: {enableLogger: true}}]}
          - {name: AppMetrica, components: [AppMetricaAnalyticsService: {logger: {enableLogger: true}}]}
          - {name: Appsflyer, components: [AppsflyerAnalyticsService]}
          - {name: Facebook, components: [FacebookAnalyticsService]}
          - {name: Flurry, components: [FlurryAnalyticsService]}
          - {name: GA, components: [GameAnalyticsService: {logger: {enableLogger: true}}]}
          - {name: Engine, components: [EngineAnalyticsService]}
    )");
    // The request is made during the spawn, under the name of the object that holds the service.
    EXPECT_THAT(adjust->requestSceneNames, ElementsAre("Adjust"));
    adjust->Answer(3);

    LevelStartedEvent::LevelStarted(dispatcher, 0);
    LevelAchievedEvent::LevelAchieved(dispatcher, 0);
    LevelFailedEvent::LevelFailed(dispatcher, 0);
    game.Step(2);

    // Started and achieved events go out with the kit's own level parameter, while a failed level
    // keeps the general keyed form.
    EXPECT_THAT(Sent(), ElementsAre("level_started fb_level=0", "fb_mobile_level_achieved fb_level=0",
                                    "level_failed level_index=0"));
    // A start and an achievement each leave two lines, a failure just one.
    for (const char* line :
         {"Appmetric level started 0", "Appmetric custom event level_start", "Appmetric level achieved 0",
          "Appmetric custom event level_finish", "Appmetric custom event level_failed"}) {
        EXPECT_TRUE(LogWatch::Take(LogKind::Log, line)) << line;
    }
    // Each successful look uses up one line, so three looks match the three events and a fourth
    // must find nothing.
    for (int event = 0; event < 3; ++event) {
        EXPECT_TRUE(LogWatch::Take(LogKind::Log, "Not actually logging")) << event;
    }
    EXPECT_FALSE(LogWatch::Take(LogKind::Log, "Not actually logging"));
    EXPECT_FALSE(LogWatch::Take(LogKind::Log, "to GA"));
    // The number counts from zero and the name from one, so level 0 is called level_1.
    EXPECT_EQ(Describe(AppMetricaAnalyticsService::LevelParameters(0)), " level_number=0 level_name=level_1");
}

TEST_F(AnalyticsServicesTest, FacebookEventsWaitForTheKitAndGoOutOnceItIsReady) {
    // Set before the spawn, because spawning starts the kit and it would otherwise be ready at
    // once.
    facebook->holdsInit = true;
    const auto dispatcher = SpawnFacebookOnly();
    LevelStartedEvent::LevelStarted(dispatcher, 7);
    game.Step(5);
    EXPECT_THAT(Sent(), IsEmpty());

    // A failed start is logged but does not drop the waiting event, which still goes out further
    // down.
    facebook->FinishInit(false);
    EXPECT_TRUE(LogWatch::Take(LogKind::Log, "Failed to Initialize the Facebook SDK"));
    game.Step(5);
    EXPECT_THAT(Sent(), IsEmpty());
    EXPECT_EQ(facebook->activationCount, 0);

    // The test starts the kit again with a callback that does nothing. The event leaves all the
    // same, so it waits for the kit to be ready and not for the service's own callback.
    facebook->Init([] {}, nullptr);
    facebook->FinishInit(true);
    game.Step();
    EXPECT_THAT(Sent(), ElementsAre("level_started fb_level=7"));
    EXPECT_EQ(facebook->appEvents.at(0).valueToSum, std::nullopt);
}

TEST_F(AnalyticsServicesTest, FacebookActivatesTheAppAndFreezesTheGameWhileTheKitCoversIt) {
    SpawnFacebookOnly();
    EXPECT_EQ(facebook->initCount, 1);
    EXPECT_EQ(facebook->activationCount, 1);

    // Hiding the game stops scaled time, and showing it again restores the normal rate.
    facebook->SetGameShown(false);
    EXPECT_EQ(Time::Scale(), 0);
    facebook->SetGameShown(true);
    EXPECT_EQ(Time::Scale(), 1);

    // A kit that is ready already is only told that the app is active again.
    DestroyNow(AnalyticsManager::Instance()->GetObject());
    SpawnFacebookOnly();
    EXPECT_EQ(facebook->initCount, 1);
    EXPECT_EQ(facebook->activationCount, 2);
}

TEST(RecordingFacebookSdk, KeepsTheNewestEventsAndLetsTheOldestGo) {
    RecordingFacebookSdk sdk;
    // Five more than the recorder keeps, so events 1 to 5 are dropped and 6 becomes the oldest.
    const int made = static_cast<int>(RecordingFacebookSdk::keptEvents) + 5;
    for (int event = 1; event <= made; ++event) {
        sdk.LogAppEvent(std::to_string(event), std::nullopt, {});
    }
    ASSERT_EQ(sdk.appEvents.size(), RecordingFacebookSdk::keptEvents);
    EXPECT_EQ(sdk.appEvents.front().eventName, "6");
    EXPECT_EQ(sdk.appEvents.back().eventName, std::to_string(made));
}
