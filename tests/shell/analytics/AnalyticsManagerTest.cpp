/*
 * Sends level events through a dispatcher to probe services and checks who receives them, in what
 * order and in which form. Each test spawns a dispatcher whose child objects carry the probes, and
 * the dispatcher's list names those children. The probes write to one shared static list, which
 * the fixture empties before each test because it outlives the fixture.
 */
#include "shell/analytics/AnalyticsManager.h"

#include <gmock/gmock.h>

#include "shell/ShellGame.h"
#include "shell/analytics/LevelEvents.h"
#include "support/LogWatch.h"

using namespace Engine;
using namespace VantorGames::Analytics;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Notes every event that reaches it, in either form.
class Probe : public AnalyticsService {
public:
    static void Describe(Type<Probe>& type) {
        type.Base<AnalyticsService>();
        type.Field("throws", &Probe::throws);
    }

    // Takes the first parameter alone and reads it as a number, so an event sent to a probe needs
    // at least one parameter, with a numeric one in front. Level 4 started gives "level_started
    // level_index=4".
    void SendEventLog(const std::string& eventKey, const AnalyticsParameters& additionData) override {
        Note(fmt::format("{} {}={}", eventKey, additionData.at(0).first,
                         additionData.at(0).second.TryGetNumber().value()));
    }

    // Throws before it records, so a broken probe leaves no entry behind.
    void Note(std::string call) {
        if (throws) {
            throw std::runtime_error("the service is broken");
        }
        calls.push_back(Name() + ": " + std::move(call));
    }

    // Shared by all probes, so that one list shows the order across services.
    static inline std::vector<std::string> calls;

private:
    bool throws = false;
};

/// A probe that has the interface of level starts.
class StartProbe : public Probe, public LevelStartedEvent::ILogger {
public:
    static void Describe(Type<StartProbe>& type) { type.Base<Probe>(); }

    void LevelStarted(int levelIndex) override { Note(fmt::format("started {}", levelIndex)); }
};

class AnalyticsManagerTest : public testing::Test {
protected:
    AnalyticsManagerTest() {
        Probe::calls.clear();
        // The game's own dispatcher would turn a second one away.
        DestroyNow(AnalyticsManager::Instance()->GetObject());
    }

    // The children go in as an argument because their braces would otherwise be read as format
    // fields. The doubled braces come out as single ones. All four children are spawned whether or
    // not the list names them.
    Ref<AnalyticsManager> SpawnDispatcher(std::string_view services) {
        return game.Spawn<AnalyticsManager>(fmt::format(R"(
            components: [AnalyticsManager: {{services: [{0}]}}]
            children: [{1}]
        )",
                                                        services, children));
    }

    // Built before the constructor body runs, which already needs the game's dispatcher to exist.
    ShellGame game{[](TypeRegistry& types) { types.Add<Probe, StartProbe>(); }};
    std::string children = R"(
        {name: Typed, components: [StartProbe]},
        {name: Keyed, components: [Probe]},
        {name: Off, components: [StartProbe: {enableAnalyticsLogging: false}]},
        {name: Broken, components: [Probe: {throws: true}]})";
};

}  // namespace

TEST_F(AnalyticsManagerTest, AnEventReachesEachEnabledServiceInListOrderTypedOrKeyed) {
    const auto dispatcher = SpawnDispatcher("Keyed, Off, Typed");

    LevelStartedEvent::LevelStarted(dispatcher, 4);
    LevelAchievedEvent::LevelAchieved(dispatcher, 5);
    LevelFailedEvent::LevelFailed(dispatcher, 6);

    // The order is that of the list, although Typed is the first child. Off is listed but stays
    // silent. Typed has an interface for level starts alone, so the other two events reach it in
    // the keyed form.
    EXPECT_THAT(Probe::calls,
                ElementsAre("Keyed: level_started level_index=4", "Typed: started 4",
                            "Keyed: level_achieved level_index=5", "Typed: level_achieved level_index=5",
                            "Keyed: level_failed level_index=6", "Typed: level_failed level_index=6"));
}

TEST_F(AnalyticsManagerTest, AServiceWithTheInterfaceNeverFallsBackToTheKeyedForm) {
    const auto dispatcher = SpawnDispatcher("Typed, Keyed");

    // The typed action is null, so Typed, which has the interface, does nothing at all.
    dispatcher->LogEvent<LevelStartedEvent::ILogger>(
        [](Ref<AnalyticsService> service) { return service.As<LevelStartedEvent::ILogger>(); }, nullptr,
        [](AnalyticsService& service) { service.SendEventLog("fallback", {{"n", 1}}); });

    EXPECT_THAT(Probe::calls, ElementsAre("Keyed: fallback n=1"));
}

TEST_F(AnalyticsManagerTest, AThrowingServiceIsLoggedAndOnlyTheServicesAfterItMissTheEvent) {
    const auto dispatcher = SpawnDispatcher("Keyed, Broken, Typed");

    LevelFailedEvent::LevelFailed(dispatcher, 1);
    EXPECT_TRUE(LogWatch::Take(LogKind::Error, "the service is broken"));
    EXPECT_THAT(Probe::calls, ElementsAre("Keyed: level_failed level_index=1"));

    // A null dispatcher is accepted, and the count stays at the one call made above.
    LevelStartedEvent::LevelStarted(nullptr, 2);
    EXPECT_EQ(Probe::calls.size(), 1u);
}

TEST_F(AnalyticsManagerTest, TheFirstLiveDispatcherIsTheOneInstance) {
    EXPECT_FALSE(AnalyticsManager::Instance());
    const auto first = SpawnDispatcher("");
    LevelStartedEvent::LevelStarted(first, 2);
    EXPECT_THAT(Probe::calls, IsEmpty());
    // Spawned while the first is alive, so its reference is already empty when it is tested below.
    const auto second = game.Spawn("components: [AnalyticsManager]");
    EXPECT_EQ(AnalyticsManager::Instance(), first);
    EXPECT_FALSE(second);

    DestroyNow(first->GetObject());
    const auto third = SpawnDispatcher("");
    EXPECT_EQ(AnalyticsManager::Instance(), third);
}
