/*
 * Checks that a screen asked for twice is opened only once over the running scene, and that going
 * back closes it without reloading the scene below.
 */
#include "shell/startup/SceneNavigator.h"

#include <gtest/gtest.h>

#include "engine/scene/Scenes.h"
#include "shell/ShellGame.h"
#include "shell/startup/SceneManager.h"

using namespace Engine;
using namespace VantorGames::GameManagement;

TEST(SceneNavigator, OpensOneScreenOnTopAndGoesBackToTheSceneBelowAsItWas) {
    ShellGame game;
    game.Write("scenes/play.yaml", "objects: [{name: Board, components: [SceneNavigator]}]");
    game.Write("scenes/home.yaml", "objects: [{name: Home}]");
    Scenes::Load("play");
    const auto navigator = FindOfType<SceneNavigator>();
    const auto board = navigator->GetObject();
    // This name exists only on the live object. A reload of play would destroy board and bring
    // back one called Board, so the last two checks would fail.
    board->SetName("Moved board");

    navigator->OpenOnTop("home");
    game.Step(2);
    navigator->OpenOnTop("home");
    game.Step(2);

    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "home");
    EXPECT_EQ(SceneManager::StackCount(), 1);

    navigator->Back();
    game.Step(3);

    EXPECT_FALSE(Scenes::Find("home"));
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "play");
    ASSERT_TRUE(board);
    EXPECT_EQ(board->Name(), "Moved board");
}
