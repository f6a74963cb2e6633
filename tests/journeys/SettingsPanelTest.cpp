/*
 * Switches settings off by tapping and checks that they act at once and hold after a relaunch. The
 * first test starts straight in the settings scene on fixture content, and the second opens the
 * panel over a level of the real game. Both compare what the switches show with the state behind
 * them.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/content/Content.h"
#include "engine/services/Haptics.h"
#include "journeys/support/Program.h"
#include "playtest/Driver.h"
#include "playtest/Sight.h"

using namespace Engine;
using namespace Playtest;

namespace {

float MusicLevel() {
    return Content::Load<AudioMixer>("audio/mixer")->GetFloat("BGM_Volume").value();
}

/// Whether the row's switch shows that it is on.
bool LooksOn(const std::string& row) {
    // The label under On is found on screen only while the switch is on, so its absence reads as
    // off.
    return FindOnScreen(row + "/Switch/On/Label").has_value();
}

}  // namespace

TEST(SettingsPanel, ItsSwitchesSilenceWhatTheyNameAndStayOffAfterARelaunch) {
    Driver driver{{.contentOverlay = fixtureContent, .firstScene = "settings"}};
    driver.Wait(0.5);
    driver.Tap("MusicRow/Switch");
    driver.Tap("HapticsRow/Switch");
    EXPECT_EQ(MusicLevel(), -80);
    EXPECT_FALSE(Haptics::IsEnabled());

    driver.Relaunch();
    driver.Wait(0.5);
    EXPECT_EQ(MusicLevel(), -80);
    EXPECT_FALSE(Haptics::IsEnabled());
    EXPECT_FALSE(LooksOn("MusicRow"));
    EXPECT_FALSE(LooksOn("HapticsRow"));
    // The sound row was never tapped, so it shows that each switch changes its own setting alone.
    EXPECT_TRUE(LooksOn("SoundRow"));

    driver.Tap("CloseButton");
    driver.Wait(0.5);
    EXPECT_FALSE(FindOnScreen("SoundRow/Switch"));
    EXPECT_EQ(driver.ErrorCount(), 0);
}

TEST(SettingsPanel, OverALevelItsKnobsSlideAndTheSettingOutlastsARelaunch) {
    // Whether the row's knob rests at the left end of its switch.
    const auto knobIsLeft = [](const std::string& row) {
        const auto knob = FindOnScreen(row + "/Switch/Knob");
        const auto track = FindOnScreen(row + "/Switch");
        // A knob or track that is not on screen also gives false, so only a true answer proves
        // that the row is shown.
        return knob && track && knob->x < track->x;
    };

    Driver driver;
    driver.Wait(3);
    driver.Tap("SettingButton");
    driver.Wait(1);
    EXPECT_FALSE(knobIsLeft("MusicRow"));
    driver.Tap("MusicRow/Switch");
    // The knob slides, so its place is read only after it has had a second to come to rest.
    driver.Wait(1);
    EXPECT_EQ(MusicLevel(), -80);
    EXPECT_TRUE(knobIsLeft("MusicRow"));
    EXPECT_FALSE(knobIsLeft("SoundRow"));

    driver.Relaunch();
    driver.Wait(3);
    driver.Tap("SettingButton");
    driver.Wait(1);
    EXPECT_EQ(MusicLevel(), -80);
    EXPECT_TRUE(knobIsLeft("MusicRow"));

    driver.Tap("CloseButton");
    driver.Wait(1);
    EXPECT_FALSE(FindOnScreen("MusicRow/Switch"));
    EXPECT_EQ(driver.ErrorCount(), 0);
}
