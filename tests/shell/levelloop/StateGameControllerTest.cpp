/*
 * Plays a state-based level loop over three tiny levels and checks which level comes up, which
 * state changes are announced and where the number of the last level won is kept. The fixture
 * writes the level files into a ShellGame, builds a controller from a line of YAML and notes its
 * state at each StateChanged. Wins and losses travel over the static event bus, so a test sends
 * them without naming a controller. Replacing a level spans several frames, so tests call Settle
 * before they look at the result. A probe inside each level records whether an old level is still
 * around when a new one wakes.
 */
#include "shell/levelloop/StateGameController.h"

#include <gmock/gmock.h>

#include "core/data/TypedVariables.h"
#include "core/events/GameEventHandler.h"
#include "core/events/LevelEventCode.h"
#include "engine/storage/Preferences.h"
#include "shell/ShellGame.h"
#include "shell/levelloop/BaseLevelController.h"
#include "support/LogWatch.h"

using namespace Engine;
using namespace VantorGames;
using Quenloft::Events::GameEventHandler;
using Quenloft::Events::LevelEventCode;
using testing::ElementsAre;
using State = StateGameController::State;

namespace {

enum class ProbeCode { Ping };

/// A manager that lives inside a level, as the puzzle's pools do: a static Instance and a bus listener.
/// When it wakes it asks who is there.
class LevelProbe : public Component {
public:
    // The last probe to wake. OnDestroy does not clear it: the test in OnWake relies on a Ref
    // reading as empty once its object is destroyed.
    static inline Static<Ref<LevelProbe>> instance;
    // One entry for each probe that hears a Ping, in the order heard. An old level still listening
    // when a new one wakes would add its own name.
    static inline Static<std::vector<std::string>> heard;  ///< "who heard: what"
    // Stays 0 as long as each level is destroyed before the next one wakes.
    static inline Static<int> oldOnesFound;

protected:
    void OnWake() override {
        if (*instance) {
            ++*oldOnesFound;
        }
        *instance = this;
        // Subscribing comes before the Ping, so a probe hears itself: a wake with no one else
        // there gives exactly one entry.
        GameEventHandler::AddActionEvent(ProbeCode::Ping, {this, &LevelProbe::HandlePing});
        GameEventHandler::Invoke(ProbeCode::Ping);
    }

    void OnDestroy() override {
        // Names the same code, object and method as the call in OnWake, so that it is this probe's
        // listener that is taken off.
        GameEventHandler::RemoveActionEvent(ProbeCode::Ping, {this, &LevelProbe::HandlePing});
    }

private:
    // The object bears the name of its level, so the entry tells which level was listening.
    void HandlePing() { heard->push_back(GetObject()->Name()); }
};

/// Three levels a, b and c in the list "levels", and a controller of the kind asked for.
class StateGameControllerTest : public testing::Test {
protected:
    // Registers LevelProbe while the game is being built, so that the level templates below can
    // name it as a component.
    StateGameControllerTest() : game([](TypeRegistry& types) { types.Add<LevelProbe>(); }) {
        for (const char* level : {"a", "b", "c"}) {
            game.Write(fmt::format("templates/levels/{}.yaml", level),
                       "components: [BaseLevelController, LevelProbe]");
            // Doubled braces are fmt's escape for single ones. For a this writes
            // PrefabBasedLevelAsset: {levelPrefab: levels/a}, which points to the template written
            // just above.
            game.Write(fmt::format("assets/levels/{}.yaml", level),
                       fmt::format("PrefabBasedLevelAsset: {{levelPrefab: levels/{}}}", level));
        }
        // The order of the list is the order of play: index 0 is a, 1 is b and 2 is c.
        game.Write("assets/levels.yaml", "CustomLevelStorage: {levelAssets: [levels/a, levels/b, levels/c]}");
        // Holds the index of the last level won, and the next level is one further: -1 leads to
        // index 0, level a.
        game.Write("assets/achieved.yaml", "PPrefIntVariable: {key: achieved, initialValue: -1}");
    }

    // Spawns an object with the one component described by fields. Every controller made here
    // reports into the same states vector, and does so before the test can start a level on it.
    Ref<StateGameController> Controller(
        const std::string& fields = "StateGameController: {levelStorage: levels}") {
        const auto controller = game.Spawn<StateGameController>(fmt::format("components: [{}]", fields));
        // The state is read back from the controller, so this relies on the new state being in
        // place before StateChanged is raised.
        controller->StateChanged.Add(
            {controller, [this, controller] { states.push_back(controller->CurrentState()); }});
        return controller;
    }

    Ref<StateGameController> Custom() {
        return Controller(
            "CustomStateGameController: {levelStorage: levels, playerAchievedLevelIndex: achieved}");
    }

    /// The old level goes at the end of a frame, and the new one comes in the next.
    void Settle() { game.Step(3); }

    // Gives an empty name when there is no session or the session has no level controller, so that
    // a level that did not start fails a comparison instead of dereferencing an empty Ref.
    static std::string Playing(const Ref<StateGameController>& controller) {
        const auto& session = controller->CurrentSession();
        return session && session->LevelController() ? session->LevelController()->Name() : "";
    }

    // Loads by name on each call and relies on Content handing out the same variable that the
    // controller writes to.
    static int Achieved() { return Content::Load<IntVariable>("achieved")->GetValue(); }

    ShellGame game;
    std::vector<State> states;
};

void Win() {
    GameEventHandler::Invoke(LevelEventCode::OnWinLevel);
}

void Lose() {
    GameEventHandler::Invoke(LevelEventCode::OnLoseLevel);
}

}  // namespace

// A loss leaves the stored index alone, so a is played again. Winning a, b and c stores 0, 1 and
// 2, and after index 2 this three-level list wraps round to a.
TEST_F(StateGameControllerTest, TheBaseLoopStartsAtTheFirstLevelAndStoresTheIndexOfTheLastOneWon) {
    game.Write("assets/plain.yaml", "LevelStorage: {levelAssets: [levels/a, levels/b, levels/c]}");
    const auto controller = Controller("StateGameController: {levelStorage: plain}");
    // The stored value is read once the next level is in play, so it belongs to the level before
    // it; -1 is the default GetInt gives while no win has been stored.
    const auto expectNext = [&](const char* level, int stored) {
        controller->StartNextLevel();
        Settle();
        EXPECT_EQ(Playing(controller), level);
        EXPECT_EQ(Preferences::GetInt("PLAYER_ACHIEVED_LEVEL", -1), stored) << level;
    };

    expectNext("a", -1);
    Lose();
    Settle();
    EXPECT_EQ(controller->CurrentState(), State::GameEnded);
    expectNext("a", -1);
    Win();
    Settle();
    expectNext("b", 0);
    Win();
    Settle();
    expectNext("c", 1);
    Win();
    Settle();
    expectNext("a", 2);
    // Five starts and four endings, one of them the loss: each start adds Playing, and each win or
    // loss adds GameEnded.
    EXPECT_THAT(states, ElementsAre(State::Playing, State::GameEnded, State::Playing, State::GameEnded,
                                    State::Playing, State::GameEnded, State::Playing, State::GameEnded,
                                    State::Playing));
}

TEST_F(StateGameControllerTest, TheGameCountsWinsInItsOwnVariableAndARestartReplaysTheLevel) {
    const auto controller = Custom();
    controller->StartNextLevel();
    Settle();
    // Kept to prove that the restart builds a new level: both are called a, so the name alone
    // could not tell them apart.
    const Ref<LevelController> first = controller->CurrentSession()->LevelController();

    Lose();
    Settle();
    controller->StartNextLevel();
    Settle();
    EXPECT_EQ(Playing(controller), "a");
    EXPECT_FALSE(first);
    EXPECT_EQ(Achieved(), -1);

    Win();
    Settle();
    EXPECT_EQ(Achieved(), 0);
    controller->StartNextLevel();
    Settle();
    EXPECT_EQ(Playing(controller), "b");
    // The key that the plain controller writes is never created here, so the two kinds keep their
    // progress apart.
    EXPECT_FALSE(Preferences::HasKey("PLAYER_ACHIEVED_LEVEL"));

    // Past the end, the list loops back to its last level: three levels are fewer than the loop start.
    Content::Load<IntVariable>("achieved")->SetValue(6);
    // With 6 stored the next index is 7. Wrapping by remainder would give 7 % 3 = 1, level b, so c
    // shows that this kind of list follows its own rule.
    controller->StartNextLevel();
    Settle();
    EXPECT_EQ(Playing(controller), "c");
}

TEST_F(StateGameControllerTest, TheOldLevelIsGoneBeforeTheNewOneWakes) {
    const auto controller = Custom();
    controller->StartNextLevel();
    Settle();
    Win();
    Settle();
    controller->StartNextLevel();
    Settle();
    // Nothing has been won since b began, so the stored index is still 0 and b is chosen again.
    controller->StartNextLevel();  // a restart during play
    Settle();

    EXPECT_EQ(*LevelProbe::oldOnesFound, 0);
    EXPECT_THAT(*LevelProbe::heard, ElementsAre("a", "b", "b"));
    EXPECT_EQ(LevelProbe::instance->Get(),
              controller->CurrentSession()->LevelController()->GetComponent<LevelProbe>().Get());

    // Replacing a level in play is no change of state, and the replaced level's loop counts nothing.
    EXPECT_THAT(states, ElementsAre(State::Playing, State::GameEnded, State::Playing));
    // One win moves the index by one, from 0 to 1, although b has been started twice.
    Win();
    Settle();
    EXPECT_EQ(Achieved(), 1);
}

TEST_F(StateGameControllerTest, AStartWhileTheLastIsStillLoadingIsDropped) {
    const auto controller = Custom();
    controller->StartNextLevel();
    Settle();
    controller->StartLevel(Content::Load<LevelAsset>("levels/b"));
    // Comes before the switch from a to b has had a frame to finish. The request is not queued
    // either: b is still the level in play after Settle.
    controller->StartLevel(Content::Load<LevelAsset>("levels/c"));
    Settle();
    EXPECT_EQ(Playing(controller), "b");

    // The same request goes through once b is in play, so refusal lasts only as long as the
    // loading.
    controller->StartLevel(Content::Load<LevelAsset>("levels/c"));
    Settle();
    EXPECT_EQ(Playing(controller), "c");
}

TEST_F(StateGameControllerTest, PausesAndResumesOnlyALevelInPlay) {
    const auto controller = Custom();
    std::vector<std::string> told;
    const auto tell = [&](const char* what) {
        return LevelController::EventListener::Unowned(
            [&told, what](Ref<LevelController>) { told.push_back(what); });
    };

    // With no level in play these two calls leave no trace: the first entry in states is the
    // Prepare that follows them.
    controller->Pause();
    controller->Resume();
    controller->Prepare();
    EXPECT_EQ(controller->CurrentState(), State::Prepare);

    controller->StartNextLevel();
    // Needs no Settle: with no earlier level to clear away, the session has its level controller
    // as soon as StartNextLevel returns.
    const Ref<LevelController> level = controller->CurrentSession()->LevelController();
    level->LevelPaused.Add(tell("paused"));
    level->LevelResumed.Add(tell("resumed"));
    // While playing, Prepare and Resume are both ignored, and so is the second Pause below. None
    // of them adds a state or an event.
    controller->Prepare();
    controller->Resume();
    controller->Pause();
    controller->Pause();
    EXPECT_EQ(controller->CurrentState(), State::Pause);
    controller->Resume();

    EXPECT_THAT(told, ElementsAre("paused", "resumed"));
    EXPECT_THAT(states, ElementsAre(State::Prepare, State::Playing, State::Pause, State::Playing));
}

TEST_F(StateGameControllerTest, WithoutLevelsNothingStarts) {
    // This one has levels but is never started, so it must stay without a session while the other
    // two are asked to start.
    const auto lonely = Custom();
    game.Write("assets/none.yaml", "CustomLevelStorage: {levelAssets: []}");
    const auto empty =
        Controller("CustomStateGameController: {levelStorage: none, playerAchievedLevelIndex: achieved}");
    const auto unset = Controller("StateGameController");

    unset->StartNextLevel();
    // A controller with no list logs a warning; one whose list is empty logs an error that names
    // the list.
    EXPECT_TRUE(LogWatch::Take(LogKind::Warning, "LevelStorage is null"));
    empty->StartNextLevel();
    EXPECT_TRUE(LogWatch::TakeError("none holds no level"));
    Settle();
    EXPECT_FALSE(empty->CurrentSession());
    EXPECT_FALSE(unset->CurrentSession());
    EXPECT_FALSE(lonely->CurrentSession());
}

TEST_F(StateGameControllerTest, TheGameLoopManagerStartsTheFirstLevelWhenItsSceneStarts) {
    game.Write("scenes/main.yaml", R"(
        objects:
          - name: Loop
            components:
              - CustomStateGameController: {levelStorage: levels, playerAchievedLevelIndex: achieved}
              - CustomStateBasedGameLoopManager
    )");
    // Must be set before the scene loads, because the manager starts a level by itself. With 1
    // stored that is index 2, level c.
    Content::Load<IntVariable>("achieved")->SetValue(1);
    Scenes::Load("main");
    Settle();

    const auto controller = FindOfType<StateGameController>();
    EXPECT_EQ(Playing(controller), "c");
    // The level hangs below the controller's own object, and a single child means that it was
    // started once.
    EXPECT_EQ(controller->GetObject()->ChildCount(), 1);
}
