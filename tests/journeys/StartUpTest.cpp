/*
 * Follows the real game from launch through the loading screen into a running level, then checks
 * that a win is stored and survives a relaunch. Game time moves only through the driver, so the
 * waits decide which stage each check sees.
 */
#include <gmock/gmock.h>

#include "core/data/TypedVariables.h"
#include "core/events/GameEventHandler.h"
#include "core/events/LevelEventCode.h"
#include "engine/content/Content.h"
#include "engine/storage/Preferences.h"
#include "playtest/Driver.h"
#include "puzzle/level/CW_LevelController.h"
#include "shell/levelloop/StateGameController.h"
#include "shell/startup/SceneManager.h"

using namespace Engine;
using VantorGames::StateGameController;
using VantorGames::GameManagement::SceneManager;

namespace {

Ref<StateGameController> LevelLoop() {
    // Empty until the main scene has brought the controller in, which the first test uses to tell
    // the two stages apart.
    return FindOfType<StateGameController>();
}

int AchievedLevel() {
    return Content::Load<IntVariable>("progress/achieved-level")->GetValue();
}

}  // namespace

TEST(RealGame, GoesFromTheLoadingScreenToTheLevelLoop) {
    Playtest::Driver driver;
    EXPECT_TRUE(Scenes::Find("loading"));
    EXPECT_FALSE(LevelLoop());

    driver.Wait(1);
    EXPECT_FALSE(Scenes::Find("main"));
    // Brings the total to 2.2 seconds: loading still holds at 1 second and has given way to main
    // by now.
    driver.Wait(1.2);
    ASSERT_TRUE(Scenes::Find("main"));
    EXPECT_FALSE(Scenes::Find("loading"));
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "main");
    EXPECT_EQ(SceneManager::StackCount(), 1);

    driver.Wait(0.2);
    const auto loop = LevelLoop();
    ASSERT_TRUE(loop);
    EXPECT_EQ(loop->CurrentState(), StateGameController::State::Playing);
    EXPECT_TRUE(FindOfType<Carrowind::CW_LevelController>());
    EXPECT_EQ(driver.ErrorCount(), 0);
}

TEST(RealGame, KeepsThePlayersProgressAcrossARelaunch) {
    Playtest::Driver driver;
    driver.Wait(2.5);
    EXPECT_EQ(AchievedLevel(), -1);

    // Raises the win event directly, so no level has to be played. One win moves the stored value
    // from -1 to 0.
    Quenloft::Events::GameEventHandler::Invoke(Quenloft::Events::LevelEventCode::OnWinLevel);
    driver.Wait(0.1);
    EXPECT_EQ(LevelLoop()->CurrentState(), StateGameController::State::GameEnded);
    EXPECT_EQ(AchievedLevel(), 0);

    driver.Relaunch();
    // Read before any time passes and again once play has begun, so that starting the level is
    // also shown to leave the value alone.
    EXPECT_EQ(AchievedLevel(), 0);
    driver.Wait(2.5);
    EXPECT_EQ(LevelLoop()->CurrentState(), StateGameController::State::Playing);
    EXPECT_EQ(AchievedLevel(), 0);
    EXPECT_EQ(driver.ErrorCount(), 0);
}
