#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/base/Strings.h"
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

/// What the visible text whose path ends so reads.
std::string TextOf(std::string_view name) {
    for (const UiElement& element : ListUi()) {
        if (element.path.ends_with(name)) {
            return element.text;
        }
    }
    return "(none)";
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
    EXPECT_EQ(TextOf("MusicRow/State"), "OFF");
    EXPECT_EQ(TextOf("HapticsRow/State"), "OFF");
    EXPECT_EQ(TextOf("SoundRow/State"), "ON");

    driver.Tap("Close");
    driver.Wait(0.5);
    EXPECT_FALSE(FindOnScreen("SoundRow/Switch"));
    EXPECT_EQ(driver.ErrorCount(), 0);
}
