/*
 * Checks that a listener to the end of the manager spawn is called exactly once, whether it is
 * added before or after, and that the managers survive a change of scene.
 */
#include "shell/startup/GameManager.h"

#include <gmock/gmock.h>

#include "shell/ShellGame.h"
#include "shell/startup/SceneManager.h"

using namespace Engine;
using namespace VantorGames::GameManagement;

TEST(GameManager, TellsEachListenerOnceWhetherItCameBeforeOrAfterTheSpawn) {
    ShellGame game;
    int early = 0;
    int late = 0;
    // Relaunch runs this hook before the first scene, so the listener is in place ahead of Spawn.
    game.Settings().game.beforeFirstScene = [&] {
        GameManager::onSpawnCompleted.Add(Listener<>::Unowned([&] { ++early; }));
        GameManager::Spawn();
    };
    game.Relaunch();
    EXPECT_EQ(early, 1);

    GameManager::onSpawnCompleted.Add(Listener<>::Unowned([&] { ++late; }));
    // The call has already happened inside Add, with no frame in between.
    EXPECT_EQ(late, 1);
    EXPECT_EQ(early, 1);

    // The managers outlast a change of scene.
    game.Write("scenes/next.yaml", "objects: []");
    Scenes::Load("next");
    EXPECT_TRUE(GameManager::IsSpawned());
    EXPECT_EQ(GameManager::Instance()->Name(), "GameManager");
    EXPECT_TRUE(SceneManager::Instance());
}
