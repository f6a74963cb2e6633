/*
 * Plays the real game through a Driver to check how the home screen lies over a level and what a
 * won level leaves behind in the arena and the dock. The tests act by taps, drags and a bot, then
 * compare what the screen shows with what the game's own objects hold. Each brings up its own game
 * and waits for play before touching anything. Each also ends by requiring that the run logged no
 * errors.
 */
#include <gtest/gtest.h>

#include "engine/content/Content.h"
#include "engine/content/Json.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/SaveFiles.h"
#include "meta/arenas/PvPArenaSO.h"
#include "meta/packdock/PackDockManager.h"
#include "playtest/Bot.h"
#include "playtest/Driver.h"
#include "playtest/Hand.h"
#include "playtest/LevelView.h"
#include "playtest/Player.h"
#include "playtest/Sight.h"
#include "support/TempFolder.h"

using namespace Engine;
using namespace Playtest;

namespace {

int ShapesInTray() {
    return static_cast<int>(SeeLevel().tray.size());
}

// Asks the live manager, not the save file, so a Driver must have the game up first. Slots count
// from 0.
GachaPackDockSlotState DockSlot(int index) {
    return PackDockManager::Instance()->GetGachaPackDockSlot(index)->State();
}

}  // namespace

TEST(HomeScreen, OpensOverTheLevelWhichTakesNoTouchMeanwhileAndGoesBackToItAsItWas) {
    Driver driver;
    GoToLevel(driver, 6);
    ASSERT_TRUE(WaitForPlay(driver));
    driver.Wait(2);
    // The yardstick for both drags: with 3 shapes here, 3 must be left after the drag over the
    // home screen and 2 after the one back in the level.
    const int shapes = ShapesInTray();

    driver.Tap("HomeButton");
    driver.Wait(1);
    ASSERT_TRUE(Scenes::Find("home"));
    const LevelView seen = SeeLevel();
    const std::vector<Move> moves = LegalMoves(seen);
    // The blocked drag proves something only if the level would have taken it, so it has to be a
    // legal move; front() also needs the list not to be empty.
    ASSERT_FALSE(moves.empty());
    PlayMove(driver, seen, moves.front());
    driver.Wait(2);
    EXPECT_EQ(ShapesInTray(), shapes) << "a drag over the home screen moved a shape of the level below";

    driver.Tap("PlayButton");
    driver.Wait(1);
    EXPECT_FALSE(Scenes::Find("home"));
    EXPECT_EQ(SeeLevel().phase, "playing");
    const LevelView back = SeeLevel();
    ASSERT_TRUE(PlayMove(driver, back, LegalMoves(back).front()));
    driver.Wait(2);
    EXPECT_EQ(ShapesInTray(), shapes - 1);
    EXPECT_EQ(driver.ErrorCount(), 0);
}

TEST(HomeScreen, AWonLevelCountsAMatchInTheArenaWithItsMedalsAndPutsAPackInTheDockThatOutlastsARelaunch) {
    Driver driver;
    GoToLevel(driver, 5);
    ASSERT_TRUE(WaitForPlay(driver));
    BotPlayer bot(driver, BotKind::Careful, 1);
    bot.FinishLevel();
    driver.Wait(3);
    ASSERT_EQ(SeeLevel().phase, "won");

    EXPECT_EQ(SeeLevel().medals, 10);
    EXPECT_EQ(Content::Load<PvPArenaSO>("arenas/yard")->TotalNumOfWonMatches(), 1);
    EXPECT_EQ(DockSlot(0), GachaPackDockSlotState::WaitToUnlock);
    // One win gives one pack, and it takes the first free slot.
    EXPECT_EQ(DockSlot(1), GachaPackDockSlotState::Empty);

    driver.Relaunch();
    ASSERT_TRUE(WaitForPlay(driver));
    EXPECT_EQ(DockSlot(0), GachaPackDockSlotState::WaitToUnlock);
    // The state alone could come back without its pack, so the pack itself is checked too.
    EXPECT_TRUE(PackDockManager::Instance()->GetGachaPackDockSlot(0)->GachaPack());
    EXPECT_EQ(driver.ErrorCount(), 0);
}

TEST(HomeScreen, APackThatAWonLevelFindsTheDockFullForIsOfferedOnceAtTheNextVisitHome) {
    // Declared before the driver, so it is destroyed after it and the folder outlasts the game
    // that uses it.
    const TempFolder data;
    SaveFiles::Open(data.Path());
    SaveFiles::SaveRecord("default",
                          ParseJson(R"({"gachaPackDockSlots": [
        {"gachaPackGUID": "pack-classic", "gachaPackUnlockedDuration": 10800, "state": 2},
        {"gachaPackGUID": "pack-classic", "gachaPackUnlockedDuration": 10800, "state": 2},
        {"gachaPackGUID": "pack-great", "gachaPackUnlockedDuration": 28800, "state": 2},
        {"gachaPackGUID": "pack-ultra", "gachaPackUnlockedDuration": 43200, "state": 2}]})",
                                    "dock"),
                          {"pack-dock", EncryptionType::None, ""});
    // Started only once the full dock is on disk, so that the game loads it from there.
    Driver driver{{.dataFolder = data.Path()}};
    GoToLevel(driver, 5);
    ASSERT_TRUE(WaitForPlay(driver));
    BotPlayer(driver, BotKind::Careful, 1).FinishLevel();
    driver.Wait(3);
    ASSERT_EQ(SeeLevel().phase, "won");
    EXPECT_FALSE(FindOnScreen("Replace/Body/CloseButton")) << "the offer waits for the home screen";

    driver.Tap("NextButton");
    ASSERT_TRUE(WaitForPlay(driver));
    driver.Tap("HomeButton");
    driver.Wait(1);
    EXPECT_TRUE(FindOnScreen("Replace/Body/CloseButton"));

    driver.Tap("Replace/Body/CloseButton");
    driver.Wait(1);
    // Leaving for the level and coming back makes a second visit home, where the offer must stay
    // away.
    driver.Tap("PlayButton");
    driver.Wait(1);
    driver.Tap("HomeButton");
    driver.Wait(1);
    EXPECT_FALSE(FindOnScreen("Replace/Body/CloseButton")) << "a refused offer comes back";
    EXPECT_EQ(driver.ErrorCount(), 0);
}
