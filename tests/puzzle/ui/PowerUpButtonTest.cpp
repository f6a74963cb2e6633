/*
 * Checks the four power-up buttons through what a player sees and what they raise: locks, counts,
 * prices, payment, and the arming and cancelling of the pick-up. Each test sets progress, counts
 * and coins first and then calls StartLevel, on which the buttons redraw. Taps and raised events
 * follow, and TakeCodes returns the events in the order they came. Since it also empties the list,
 * a bare call discards what an earlier step left, so that the next check sees its own events
 * alone.
 */
#include <array>

#include "core/events/GameEventHandler.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "puzzle/PuzzleEventCodes.h"
#include "puzzle/ui/HasCancelPowerUpButtonUI.h"
#include "puzzle/ui/PowerUpFixture.h"
#include "shell/economy/CurrencySO.h"
#include "support/LogWatch.h"

using namespace Engine;
using namespace Carrowind;
using Quenloft::Events::GameEventHandler;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using PowerUpButtonTest = PowerUpFixture;

// In the order of the levels that open them; the index matches the unlocked array in the first
// test.
constexpr const char* buttons[] = {"RefreshButton", "ExtraSlotButton", "PickUpButton", "DynamiteButton"};

// Reads the colour set on the image, not a drawn pixel, so the grey material has to be checked
// separately.
Color ColorOf(Ref<SceneObject> object) {
    return object->GetComponent<Image>()->GetColor();
}

}  // namespace

TEST_F(PowerUpButtonTest, EachOpensFromItsLevelAndALockedOneShowsItsLevelAndIgnoresTaps) {
    // The assets open at levels 2, 5, 7 and 12, counted as the player sees them.
    const struct {
        int shownLevel;
        std::array<bool, 4> unlocked;
    } cases[] = {
        {1, {false, false, false, false}}, {4, {true, false, false, false}}, {5, {true, true, false, false}},
        {8, {true, true, true, false}},    {11, {true, true, true, false}},  {12, {true, true, true, true}},
    };
    // The cases sit on both sides of the limits: level 4 still has one button open and 5 opens the
    // second, level 11 has three and 12 opens the last.
    for (const auto& [shownLevel, unlocked] : cases) {
        SetShownLevel(shownLevel);
        StartLevel();
        for (size_t i = 0; i < 4; ++i) {
            const std::string button = buttons[i];
            EXPECT_EQ(Shows(button + "/Locked"), !unlocked[i]) << shownLevel << ", " << button;
            // An open button may show either its count or its price, depending on what is stored;
            // a locked one shows neither.
            EXPECT_EQ(Shows(button + "/Amount") || Shows(button + "/Price"), unlocked[i])
                << shownLevel << ", " << button;
        }
    }
    EXPECT_EQ(TextOf("DynamiteButton/Locked/LockedFace/Level"), "Lv.12");

    // At level 5 the pick-up, which opens at 7, is still locked. Its count was not set here, so
    // the 1 below is what it starts with, and the tap must leave it alone.
    SetShownLevel(5);
    StartLevel();
    Tap("PickUpButton");
    EXPECT_THAT(TakeCodes(), IsEmpty());
    EXPECT_THAT(Flashes(), IsEmpty());
    EXPECT_EQ(Count("pick-up"), 1);
}

TEST_F(PowerUpButtonTest, AStoredUseIsAskedForOnTapAndCountedOffOnlyWhenItTakesEffect) {
    SetShownLevel(12);
    SetCount("refresh", 2);
    StartLevel();
    EXPECT_EQ(TextOf("RefreshButton/Amount/Label"), "2");
    EXPECT_FALSE(Shows("RefreshButton/Price"));

    Tap("RefreshButton");
    EXPECT_THAT(TakeCodes(), ElementsAre("Click(REFRESH)"));
    EXPECT_THAT(Flashes(), ElementsAre("LightImpact"));
    // The tap only asks for the use. The count stays at 2 until OnUsePowerUp arrives, so a use
    // that never takes effect costs nothing.
    EXPECT_EQ(Count("refresh"), 2);

    // Another power-up's effect leaves this count alone.
    TakeEffect(PowerUpType::EXTRA_SLOT);
    EXPECT_EQ(Count("refresh"), 2);
    TakeCodes();

    TakeEffect(PowerUpType::REFRESH);
    // UpdateUI stands first because the redraw is raised while the use is still being delivered,
    // before the fixture's own listener is reached.
    EXPECT_THAT(TakeCodes(), ElementsAre("UpdateUI", "Used(REFRESH)"));
    EXPECT_EQ(Count("refresh"), 1);
    EXPECT_EQ(TextOf("RefreshButton/Amount/Label"), "1");
}

TEST_F(PowerUpButtonTest, WithNoneStoredATapBuysOneThatStaysUntilItIsUsed) {
    SetShownLevel(12);
    SetCount("extra-slot", 0);
    SetCoins(100);
    StartLevel();
    EXPECT_TRUE(Shows("ExtraSlotButton/Price"));
    EXPECT_FALSE(Shows("ExtraSlotButton/Amount"));
    EXPECT_EQ(TextOf("ExtraSlotButton/Price/PriceLabel"), "60<sprite=0>");

    Tap("ExtraSlotButton");
    // Payment comes before the request for the use. The price of 60 leaves 40 of the 100 coins.
    EXPECT_THAT(TakeCodes(), ElementsAre("Spend(60, EXTRA_SLOT)", "Click(EXTRA_SLOT)"));
    EXPECT_FLOAT_EQ(Content::Load<CurrencySO>("currencies/coins")->GetValue(), 40);
    EXPECT_TRUE(LogWatch::Take(LogKind::Log, "Buy EXTRA_SLOT"));

    // A full dock reports no use: the bought one is kept, and the next tap spends nothing.
    GameEventHandler::Invoke(UIEventCode::OnUpdatePowerUpUI);
    EXPECT_EQ(Count("extra-slot"), 1);
    EXPECT_TRUE(Shows("ExtraSlotButton/Amount"));
    // Drops the UpdateUI that the test raised itself, which the fixture wrote down like any other.
    TakeCodes();
    Tap("ExtraSlotButton");
    EXPECT_THAT(TakeCodes(), ElementsAre("Click(EXTRA_SLOT)"));

    TakeEffect(PowerUpType::EXTRA_SLOT);
    EXPECT_EQ(Count("extra-slot"), 0);
    // With none stored the price comes back, although the 40 coins left do not cover 60.
    EXPECT_TRUE(Shows("ExtraSlotButton/Price"));
}

TEST_F(PowerUpButtonTest, WhatCannotBeAffordedIsGreyDarkerAndTakesNoTap) {
    SetShownLevel(12);
    SetCount("dynamite", 0);
    // One coin short of the price of 100, so that the limit itself is tried; further down exactly
    // 100 is enough.
    SetCoins(99);
    StartLevel();

    const Ref<SceneObject> face = Find("DynamiteButton/Face");
    const Ref<Material> grey = Content::Load<Material>("materials/grayscale");
    EXPECT_EQ(face->GetComponent<Image>()->GetMaterial(), grey);
    // Face and icon are both darkened to 0.7 with full opacity, on top of the grey material.
    EXPECT_EQ(ColorOf(face), (Color{0.7f, 0.7f, 0.7f, 1}));
    EXPECT_EQ(ColorOf(Find("DynamiteButton/Face/Icon")), (Color{0.7f, 0.7f, 0.7f, 1}));
    Tap("DynamiteButton");
    EXPECT_THAT(TakeCodes(), IsEmpty());
    EXPECT_FLOAT_EQ(Content::Load<CurrencySO>("currencies/coins")->GetValue(), 99);

    // Once the coins are there it comes back in its own colours.
    SetCoins(100);
    GameEventHandler::Invoke(UIEventCode::OnUpdatePowerUpUI);
    EXPECT_EQ(ColorOf(face), Color::White());
    EXPECT_NE(face->GetComponent<Image>()->GetMaterial(), grey);
    TakeCodes();
    Tap("DynamiteButton");
    EXPECT_THAT(TakeCodes(), ElementsAre("Spend(100, DYNAMITE)", "Click(DYNAMITE)"));
}

TEST_F(PowerUpButtonTest, APayThatFallsShortLeavesAllAsItWas) {
    SetShownLevel(12);
    SetCount("refresh", 0);
    SetCoins(100);
    StartLevel();
    // The balance drops after the button was drawn as affordable.
    SetCoins(10);
    // No redraw was asked for, so the button still takes the tap and the balance has to be checked
    // again at payment. No Spend is written down, so the purchase stops before any coins are asked
    // for.
    Tap("RefreshButton");

    EXPECT_TRUE(LogWatch::Take(LogKind::Log, "Not enough money"));
    EXPECT_THAT(TakeCodes(), IsEmpty());
    EXPECT_EQ(Count("refresh"), 0);
}

TEST_F(PowerUpButtonTest, ThePickUpArmsOnATapAndTheNextTapCancelsItKeepingWhatWasBought) {
    SetShownLevel(12);
    SetCount("pick-up", 0);
    SetCoins(100);
    StartLevel();
    const auto button = Find("PickUpButton")->GetComponent<HasCancelPowerUpButtonUI>();

    Tap("PickUpButton");
    EXPECT_THAT(TakeCodes(), ElementsAre("Spend(60, PICK_UP)", "Click(PICK_UP)"));
    EXPECT_TRUE(button->CanCancel());
    EXPECT_TRUE(Shows("PickUpButton/Cancel"));
    EXPECT_FALSE(Shows("PickUpButton/Face"));
    // Clears the sound of the first tap, so that the one counted below belongs to the cancel.
    game.sound->played.clear();

    Tap("PickUpButton");
    EXPECT_THAT(TakeCodes(), ElementsAre("Cancel(PICK_UP)"));
    // Two flashes, because those of the first tap were not taken in between: arming and cancelling
    // give one each.
    EXPECT_THAT(Flashes(), ElementsAre("LightImpact", "LightImpact"));
    ASSERT_EQ(game.sound->played.size(), 1);
    EXPECT_EQ(game.sound->played[0].file.stem(), "tap");
    EXPECT_FALSE(button->CanCancel());
    EXPECT_FALSE(Shows("PickUpButton/Cancel"));
    EXPECT_TRUE(Shows("PickUpButton/Face"));
    // The use was bought with the first tap and the cancel does not count it off, so one remains
    // stored.
    EXPECT_EQ(Count("pick-up"), 1);

    // Idle again: the next tap uses the one bought, without paying again.
    Tap("PickUpButton");
    EXPECT_THAT(TakeCodes(), ElementsAre("Click(PICK_UP)"));
    EXPECT_TRUE(button->CanCancel());
}

TEST_F(PowerUpButtonTest, AnArmedPickUpEndsWithItsEffectAStageChangeOrTheLevelsEnd) {
    SetShownLevel(12);
    SetCount("pick-up", 3);
    StartLevel();
    const auto button = Find("PickUpButton")->GetComponent<HasCancelPowerUpButtonUI>();
    // ASSERT_TRUE returns from the lambda alone, not from the test, and needs the lambda to return
    // void. Each call must start from a disarmed button, or its tap would cancel instead.
    const auto arm = [&] {
        Tap("PickUpButton");
        ASSERT_TRUE(button->CanCancel());
        TakeCodes();
    };

    // Taking effect disarms it with no cancel, and counts the use off.
    arm();
    TakeEffect(PowerUpType::PICK_UP);
    EXPECT_THAT(TakeCodes(), ElementsAre("UpdateUI", "Used(PICK_UP)"));
    EXPECT_FALSE(button->CanCancel());
    EXPECT_EQ(Count("pick-up"), 2);

    // A stage change cancels it, so that whoever waits for the tap lets go.
    arm();
    // No tap is involved here: the button answers the stage change by raising the cancel itself.
    GameEventHandler::Invoke(CW_LevelControllerEventCode::OnUpdateStage, {1});
    EXPECT_THAT(TakeCodes(), ElementsAre("Cancel(PICK_UP)"));
    EXPECT_FALSE(button->CanCancel());

    // A win or a loss drops it, and a cancel raised for it elsewhere disarms it too.
    arm();
    GameEventHandler::Invoke(CW_LevelControllerEventCode::OnEndLevel, {false});
    EXPECT_FALSE(button->CanCancel());
    EXPECT_TRUE(Shows("PickUpButton/Face"));
    arm();
    // A cancel names its power-up, and one meant for another type must leave this button armed.
    GameEventHandler::Invoke(CancelPowerUpEventCode::OnCancel, {PowerUpType::REFRESH});
    EXPECT_TRUE(button->CanCancel());
    GameEventHandler::Invoke(CancelPowerUpEventCode::OnCancel, {PowerUpType::PICK_UP});
    EXPECT_FALSE(button->CanCancel());
    EXPECT_FALSE(Shows("PickUpButton/Cancel"));
    // Only the use that took effect was counted off, 3 to 2; the stage change, the level's end and
    // the cancel left the count alone.
    EXPECT_EQ(Count("pick-up"), 2);

    // Disarmed, a tap uses again rather than cancelling.
    TakeCodes();
    Tap("PickUpButton");
    EXPECT_THAT(TakeCodes(), ElementsAre("Click(PICK_UP)"));
}

TEST_F(PowerUpButtonTest, ButtonsLeftOffByAStageChangeThatWasCutShortTakeTapsAgainAtTheNextLevelStart) {
    SetShownLevel(12);
    // One stored use each, so that every tap below yields a plain Click without a Spend before it.
    for (const char* powerUp : {"refresh", "extra-slot", "pick-up", "dynamite"}) {
        SetCount(powerUp, 1);
    }
    StartLevel();
    // The board switches them off for its stage change; a restart before it is over never switches them on.
    for (const Ref<PowerUpButtonUI> button : screen->GetComponentsInChildren<PowerUpButtonUI>()) {
        button->PowerUpButton()->SetInteractable(false);
    }
    for (const char* button : buttons) {
        Tap(button);
    }
    EXPECT_THAT(TakeCodes(), IsEmpty());

    // The level start alone must switch the buttons on again; nothing else here does.
    StartLevel();
    for (const char* button : buttons) {
        Tap(button);
    }
    EXPECT_THAT(TakeCodes(),
                ElementsAre("Click(REFRESH)", "Click(EXTRA_SLOT)", "Click(PICK_UP)", "Click(DYNAMITE)"));
}
