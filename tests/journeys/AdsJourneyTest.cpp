/*
 * Plays through rewarded ads in a fixture scene, tapping the offer and then the ad's own buttons
 * by their paths. The fixture counts rewards through the button's event, and two predicates tell
 * whether time, sound, physics and haptics are all stopped or all running. The tests cover a
 * watched ad, an ad given up and a missing connection.
 */
#include <gmock/gmock.h>

#include "engine/audio/Audio.h"
#include "engine/physics/Physics.h"
#include "engine/routines/Time.h"
#include "engine/scene/Scenes.h"
#include "journeys/support/Program.h"
#include "playtest/Driver.h"
#include "shell/ads/RVButtonBehavior.h"

using namespace Engine;
using VantorGames::Monetization::RVButtonBehavior;

namespace {

/// A screen with a button that offers a reward for an ad, on the game's own managers, with a player's
/// fingers on it.
class AdsJourneyTest : public testing::Test {
protected:
    AdsJourneyTest() {
        // The scene needs a moment to come up before its button can be found.
        driver.Wait(0.5);
        const auto button = FindOfType<RVButtonBehavior>();
        button->OnRewardGranted.Add(
            {button, [this](RVButtonBehavior::RewardGrantedEventData) { ++granted; }});
    }

    // Not the opposite of IsRunning: each asks for all four parts, so a game that is only half
    // resumed satisfies neither.
    bool IsHeldStill() const {
        return Time::Scale() == 0 && Audio::IsPaused() && !Physics::IsAutoSimulating() &&
               !driver.haptics->isOpen;
    }

    bool IsRunning() const {
        return Time::Scale() == 1 && !Audio::IsPaused() && Physics::IsAutoSimulating() &&
               driver.haptics->isOpen;
    }

    Playtest::Driver driver{{.contentOverlay = fixtureContent, .firstScene = "ad-offer"}};
    int granted = 0;
};

}  // namespace

TEST_F(AdsJourneyTest, AWatchedAdHoldsTheGameStillThenGrantsItsRewardOnce) {
    driver.Tap("Canvas/Watch");
    EXPECT_TRUE(IsHeldStill());
    const double before = Time::Now();
    driver.Wait(3);
    // Game time must stand still although the driver went on for three seconds.
    EXPECT_EQ(Time::Now(), before);

    driver.Tap("Rewarded/Success");
    driver.Wait(1);
    EXPECT_TRUE(IsRunning());
    EXPECT_EQ(granted, 1);
    // Tap throws when it finds nothing to tap, which shows that the ad is gone and cannot grant
    // twice.
    EXPECT_THROW(driver.Tap("Rewarded/Success"), std::runtime_error);

    // The next ad grants again; one that the player gives up on does not.
    driver.Tap("Canvas/Watch");
    driver.Tap("Rewarded/Fail");
    driver.Tap("Canvas/Watch");
    driver.Tap("Rewarded/Success");
    driver.Wait(1);
    EXPECT_TRUE(IsRunning());
    // The count runs on from the first ad: 1 + 0 for the failed one + 1 = 2.
    EXPECT_EQ(granted, 2);
    EXPECT_EQ(driver.ErrorCount(), 0);
}

TEST_F(AdsJourneyTest, WithoutAConnectionThePopupSaysSoAndNothingIsGranted) {
    driver.device->isInternetReachable = false;
    driver.Tap("Canvas/Watch");
    driver.Wait(1);
    EXPECT_TRUE(IsRunning());
    EXPECT_THROW(driver.Tap("Rewarded/Success"), std::runtime_error);

    driver.Tap("MessageManager/Popup/Panel/Buttons/Positive");
    driver.Wait(1);
    // The first tap closed the popup, so a second one finds no button.
    EXPECT_THROW(driver.Tap("MessageManager/Popup/Panel/Buttons/Positive"), std::runtime_error);
    EXPECT_EQ(granted, 0);
    EXPECT_EQ(driver.ErrorCount(), 0);
}
