/*
 * Plays one level of the real game by tapping, buying each of four power-ups with none in stock
 * and checking coins and stored counts after each step. Prepared values are written first and the
 * game is relaunched on them. The steps then share one purse and one level, so each expected
 * balance depends on all the taps before it.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/persistence/PPrefVariables.h"
#include "engine/content/Content.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "playtest/Driver.h"
#include "puzzle/board/BoardSlot.h"
#include "puzzle/goals/Dock.h"
#include "puzzle/level/Board.h"
#include "puzzle/level/PickUpHandler.h"
#include "puzzle/ui/HasCancelPowerUpButtonUI.h"
#include "puzzle/ui/PowerUpSO.h"
#include "shell/economy/CurrencySO.h"

using namespace Engine;
using namespace Carrowind;

namespace {

int Count(const std::string& powerUp) {
    return Content::Load<PowerUpSO>("powerups/" + powerUp)->UsableTime()->GetValue();
}

float Coins() {
    return Content::Load<CurrencySO>("currencies/coins")->GetValue();
}

// Reads the cancel button's side of the pick-up, which the test checks beside the handler's own
// flag so that the two cannot drift apart. The level must be loaded, as the object found is used
// at once.
bool PickUpArmed() {
    return FindOfType<HasCancelPowerUpButtonUI>()->CanCancel();
}

}  // namespace

TEST(PowerUps, EachIsBoughtAndUsedByTapAndThePickUpIsCancelledAndEndedByARestart) {
    Playtest::Driver driver;
    driver.Step();
    // Level 12, where all four are open, with none stored.
    Content::Load<PPrefIntVariable>("progress/achieved-level")->SetValue(10);
    Content::Load<CurrencySO>("currencies/coins")->SetValue(1000);
    for (const char* powerUp : {"refresh", "extra-slot", "pick-up", "dynamite"}) {
        Content::Load<PowerUpSO>(std::string("powerups/") + powerUp)->UsableTime()->SetValue(0);
    }
    driver.Relaunch();
    driver.Wait(3);

    driver.Tap("RefreshButton");
    driver.Wait(1);
    // The balance runs down through the whole test: 1000 - 40 = 960 here, then 60 for the slot,
    // 100 for the dynamite and 60 for each of two pick-ups, ending at 680.
    EXPECT_EQ(Coins(), 960);
    EXPECT_EQ(Count("refresh"), 0);

    driver.Tap("ExtraSlotButton");
    driver.Wait(1);
    EXPECT_EQ(Coins(), 900);
    EXPECT_EQ(Count("extra-slot"), 0);
    EXPECT_EQ(FindOfType<Dock>()->Slots().size(), 7);

    driver.Tap("DynamiteButton");
    driver.Wait(2);
    EXPECT_EQ(Coins(), 800);
    EXPECT_EQ(Count("dynamite"), 0);

    // Bought, armed and cancelled: the unit bought is kept for the next tap.
    driver.Tap("PickUpButton");
    EXPECT_TRUE(PickUpHandler::Instance()->IsUsingPickUp());
    driver.Tap("PickUpButton");
    EXPECT_FALSE(PickUpHandler::Instance()->IsUsingPickUp());
    EXPECT_FALSE(PickUpArmed());
    EXPECT_EQ(Count("pick-up"), 1);
    driver.Tap("PickUpButton");
    // 800 - 60 = 740 after three taps: the first paid, the second cancelled, and this one armed
    // the unit kept in stock without paying again.
    EXPECT_EQ(Coins(), 740);

    const Ref<BoardSlot> slot = FindOfType<Board>()->Grid()[0][0];
    driver.Tap(
        driver.area.ToWindow(Vector2(Camera::Main()->WorldToScreenPoint(slot->GetTransform()->Position()))));
    EXPECT_FALSE(PickUpHandler::Instance()->IsUsingPickUp());
    EXPECT_FALSE(PickUpArmed());
    // The unit is spent only now, when a box is picked, not when the button is tapped.
    EXPECT_EQ(Count("pick-up"), 0);
    driver.Wait(2);

    // A restart while it waits for a box leaves nothing of it behind.
    driver.Tap("PickUpButton");
    // Stops the test if the pick-up is not armed, since the checks after the restart would then
    // pass without showing anything.
    ASSERT_TRUE(PickUpArmed());
    driver.Tap("RestartButton");
    driver.Wait(3);
    EXPECT_FALSE(PickUpArmed());
    EXPECT_TRUE(Camera::Main()->Stack().empty());
    EXPECT_FALSE(PickUpHandler::Instance()->IsUsingPickUp());
    EXPECT_EQ(Count("pick-up"), 1);
    EXPECT_EQ(Coins(), 680);
    EXPECT_EQ(driver.ErrorCount(), 0);
}
