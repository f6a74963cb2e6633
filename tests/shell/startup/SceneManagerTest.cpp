/*
 * Follows scene loads and unloads through SceneManager's static calls: the events on the bus, the
 * answers given to callbacks, the scene left active and the depth of the stack used for going
 * back. The fixture opens home directly through Scenes, so that stack starts empty. An accepted
 * load begins inside the call, but its completion is told in a later frame, so tests step the game
 * in between. Only one load may run at a time, and a refused or failed one answers through the
 * same callback as a successful one.
 */
#include "shell/startup/SceneManager.h"

#include <gmock/gmock.h>

#include "core/events/GameEventHandler.h"
#include "shell/ShellGame.h"
#include "shell/startup/SceneManagementEventCode.h"
#include "support/LogWatch.h"

using namespace Engine;
using namespace VantorGames::GameManagement;
using Quenloft::Events::GameEventHandler;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Response = SceneManager::LoadSceneResponse;

/// Three small scenes, "home" open to begin with, and a record of what the manager tells the bus.
class SceneManagerTest : public testing::Test {
protected:
    SceneManagerTest() {
        for (const char* scene : {"home", "shop", "cards"}) {
            game.Write(fmt::format("scenes/{}.yaml", scene), fmt::format("objects: [{{name: {}}}]", scene));
        }
        Scenes::Load("home");
        for (const SceneManagementEventCode code : MembersOf<SceneManagementEventCode>()) {
            // Listens to every member of the enum, so an event that no test expects also lands in
            // heard and fails the exact comparisons.
            GameEventHandler::AddActionEvent(
                code, Listener<const Payload&>::Unowned([this, code](const Payload& payload) {
                    // The first payload value is the scene's name; a question mark stands in if
                    // there is none or it is not a string.
                    heard.push_back(
                        fmt::format("{} {}", NameOf(code), payload.TryGet<std::string>(0).value_or("?")));
                }));
        }
    }

    /// A callback that keeps what it is answered.
    SceneManager::Callback Keep() {
        // Answers are kept in the order they arrive, not the order asked for: in the first test
        // the refused cards is at index 0, ahead of shop.
        return SceneManager::Callback::Unowned(
            [this](const Response& response) { responses.push_back(response); });
    }

    static std::string ActiveScene() { return SceneManager::GetActiveScene()->Name(); }
    // Hands over the record and empties it, so each check sees only what came since the previous
    // call. Calling it without using the result discards earlier events.
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    ShellGame game;
    std::vector<std::string> heard;
    std::vector<Response> responses;
};

}  // namespace

TEST_F(SceneManagerTest, LoadsOneSceneAtATimeAndAnswersTheFrameAfter) {
    SceneManager::LoadScene("shop", LoadSceneMode::Additive, true, false, Keep());
    // The scene is open as soon as the call returns, yet the load counts as running until the next
    // frame has told its completion.
    EXPECT_TRUE(Scenes::Find("shop"));
    EXPECT_THAT(Heard(), ElementsAre("OnStartLoadScene shop", "OnLoadSceneStarted shop"));
    EXPECT_THAT(responses, IsEmpty());

    SceneManager::LoadScene("cards", LoadSceneMode::Additive, true, false, Keep());
    // A refusal is answered within the call itself, whereas shop, asked for earlier, is still
    // waiting for its frame.
    ASSERT_EQ(responses.size(), 1);
    EXPECT_EQ(responses[0].status, SceneManager::Status::Failed);
    EXPECT_EQ(responses[0].errorMessage, "Another scene is being loaded in-progress");
    EXPECT_FALSE(Scenes::Find("cards"));

    game.Step();
    EXPECT_THAT(Heard(), ElementsAre("OnLoadSceneCompleted shop"));
    ASSERT_EQ(responses.size(), 2);
    EXPECT_EQ(responses[1].status, SceneManager::Status::Succeeded);
    EXPECT_EQ(responses[1].errorMessage, "");

    SceneManager::LoadScene("cards", LoadSceneMode::Additive, true, false, Keep());
    EXPECT_TRUE(Scenes::Find("cards"));
    // The count already includes cards, whose completion is still a frame away.
    EXPECT_EQ(SceneManager::StackCount(), 2);
}

TEST_F(SceneManagerTest, ARefusedLoadChangesNothingAndTellsNoOne) {
    SceneManager::LoadScene("home", LoadSceneMode::Single, true, true, Keep());
    // Passes no callback, so this refusal goes unanswered and responses holds just the one from
    // the call above.
    SceneManager::LoadSceneAsync("home", LoadSceneMode::Additive, true, true);

    ASSERT_EQ(responses.size(), 1);
    EXPECT_EQ(responses[0].errorMessage, "This scene (home) has already been loaded");
    EXPECT_THAT(Heard(), IsEmpty());
    // A refusal that left the busy mark set would block every load after it.
    EXPECT_FALSE(SceneManager::IsLoadingScene());
    EXPECT_EQ(SceneManager::StackCount(), 0);
}

// A Single load leaves the new scene as the only one, so it becomes active even when the flag is
// false. After an Additive load home is still open and stays active unless the flag is true.
TEST_F(SceneManagerTest, OnlyAnAdditiveLoadHeedsTheActiveSceneFlag) {
    const struct {
        LoadSceneMode mode;
        bool isSetActiveScene;
        const char* activeAfter;
    } cases[] = {
        {LoadSceneMode::Additive, true, "shop"},
        {LoadSceneMode::Additive, false, "home"},
        {LoadSceneMode::Single, false, "shop"},
    };
    for (const auto& [mode, isSetActiveScene, activeAfter] : cases) {
        // Goes back to home alone; a shop left open by the round before would be refused as
        // already loaded.
        Scenes::Load("home");
        SceneManager::LoadScene("shop", mode, false, isSetActiveScene);
        game.Step();
        EXPECT_EQ(ActiveScene(), activeAfter) << static_cast<int>(mode) << isSetActiveScene;
    }
}

TEST_F(SceneManagerTest, AnAsyncLoadIsDoneBeforeItsTaskTellsItsListeners) {
    const auto task = SceneManager::LoadSceneAsync("shop", LoadSceneMode::Additive, true, true, Keep());
    ASSERT_TRUE(task);
    EXPECT_THAT(Heard(), ElementsAre("OnStartLoadScene shop", "OnLoadSceneStarted shop"));
    EXPECT_FALSE(task->IsCompleted());

    // Starts as true so that the check below also fails if the listener is never called.
    bool wasLoadingWhenTold = true;
    // The manager has to be free before listeners run, or a listener that starts the next load
    // would be refused.
    task->AddOnCompleted(Listener<>::Unowned([&] { wasLoadingWhenTold = SceneManager::IsLoadingScene(); }));
    game.Step(3);
    EXPECT_TRUE(task->IsCompleted());
    // The value is a fraction, with 1 for the whole, not a number out of 100.
    EXPECT_EQ(task->PercentageComplete(), 1);
    EXPECT_FALSE(wasLoadingWhenTold);
    EXPECT_EQ(ActiveScene(), "shop");
    EXPECT_THAT(Heard(), ElementsAre("OnLoadSceneCompleted shop"));
    ASSERT_EQ(responses.size(), 1);
    EXPECT_EQ(responses[0].status, SceneManager::Status::Succeeded);

    int lateCalls = 0;
    task->AddOnCompleted(Listener<>::Unowned([&] { ++lateCalls; }));
    // A listener added to a finished task is called on the spot, with no further step.
    EXPECT_EQ(lateCalls, 1);
}

TEST_F(SceneManagerTest, GoesBackByUnloadingAnAddedSceneOrReloadingTheOrigin) {
    int calls = 0;
    const auto count = Listener<>::Unowned([&] { ++calls; });
    // With nothing on the stack both forms do nothing: the listener is not called, and the async
    // form returns an empty task.
    SceneManager::BackToPreviousScene(count);
    EXPECT_FALSE(SceneManager::BackToPreviousSceneAsync(count));
    game.Step();
    EXPECT_EQ(calls, 0);

    SceneManager::LoadScene("shop", LoadSceneMode::Additive, true, true);
    game.Step();
    // Drops the events of the load, so that the comparison below holds only those of the unload.
    Heard();
    SceneManager::BackToPreviousScene(count);
    game.Step(2);
    EXPECT_FALSE(Scenes::Find("shop"));
    EXPECT_EQ(ActiveScene(), "home");
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(Heard(), ElementsAre("OnStartUnloadScene shop", "OnUnloadSceneStarted shop",
                                     "OnUnloadSceneCompleted shop"));

    SceneManager::LoadScene("cards", LoadSceneMode::Single, true, true);
    game.Step();
    // The Single load closed home, so going back has to load it again. After the additive shop,
    // home was still open and only shop had to be unloaded.
    const auto task = SceneManager::BackToPreviousSceneAsync(count);
    ASSERT_TRUE(task);
    game.Step(3);
    EXPECT_TRUE(task->IsCompleted());
    EXPECT_EQ(ActiveScene(), "home");
    EXPECT_FALSE(Scenes::Find("cards"));
    EXPECT_EQ(calls, 2);
    // The reload of home takes an entry off the stack and must not add one of its own.
    EXPECT_EQ(SceneManager::StackCount(), 0);
}

// A scene that cannot be built must not leave the manager refusing every later load.
TEST_F(SceneManagerTest, AFailedLoadAnswersSoAndFreesTheManager) {
    // Fails while being built, since no such component is registered; absent fails earlier, having
    // no scene file at all.
    game.Write("scenes/broken.yaml", "objects: [{name: Broken, components: [NoSuchThing]}]");

    SceneManager::LoadScene("broken", LoadSceneMode::Additive, true, true, Keep());
    // Follows without a Step. The error naming absent below shows that this load was really tried
    // and not turned away because of broken.
    SceneManager::LoadSceneAsync("absent", LoadSceneMode::Additive, true, true, Keep());
    game.Step(3);

    ASSERT_EQ(responses.size(), 2);
    EXPECT_EQ(responses[0].status, SceneManager::Status::Failed);
    EXPECT_EQ(responses[1].status, SceneManager::Status::Failed);
    EXPECT_TRUE(LogWatch::TakeError("NoSuchThing"));
    EXPECT_TRUE(LogWatch::TakeError("absent"));
    // Clears whatever else the two failures logged, as the test does not fix the number of errors.
    LogWatch::TakeErrors();
    EXPECT_EQ(SceneManager::StackCount(), 0);

    SceneManager::LoadScene("shop", LoadSceneMode::Additive, true, true, Keep());
    game.Step();
    EXPECT_EQ(responses.back().status, SceneManager::Status::Succeeded);
}

// Only a load in one go needs the instance, to wait for its next frame on.
TEST_F(SceneManagerTest, WithoutItsInstanceOnlyALoadInOneGoIsRefused) {
    Destroy(SceneManager::Instance()->GetObject());
    // Destruction takes effect with the frame, so Instance reads as empty only after this step.
    game.Step();
    ASSERT_FALSE(SceneManager::Instance());

    SceneManager::LoadScene("shop", LoadSceneMode::Additive, true, true, Keep());
    ASSERT_EQ(responses.size(), 1);
    EXPECT_EQ(responses[0].status, SceneManager::Status::Failed);
    EXPECT_TRUE(LogWatch::TakeError("There is no SceneManager to load shop with"));
    // The refusal leaves neither a busy mark nor a stack entry; with the mark set, the async load
    // below would be refused too.
    EXPECT_FALSE(SceneManager::IsLoadingScene());
    EXPECT_EQ(SceneManager::StackCount(), 0);

    const auto task = SceneManager::LoadSceneAsync("shop", LoadSceneMode::Additive, true, true, Keep());
    ASSERT_TRUE(task);
    game.Step(3);
    EXPECT_TRUE(task->IsCompleted());
    ASSERT_EQ(responses.size(), 2);
    EXPECT_EQ(responses[1].status, SceneManager::Status::Succeeded);
    EXPECT_EQ(ActiveScene(), "shop");
}
