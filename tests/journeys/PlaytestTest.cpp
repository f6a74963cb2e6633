/*
 * Tests the script steps and the playtest program on small fixture scenes instead of the real
 * game. The fixture's driver takes steps as text, one to a line, and gives back what they print as
 * Json, which the tests compare with exact positions, events, times and colours. The last test
 * starts the built program in its own process and checks exit status and error output.
 */
#include <sstream>

#include <gmock/gmock.h>

#include "engine/base/Strings.h"
#include "engine/render/PictureFiles.h"
#include "engine/routines/Time.h"
#include "engine/storage/Preferences.h"
#include "journeys/support/Program.h"
#include "journeys/support/Steps.h"
#include "playtest/Report.h"
#include "playtest/Script.h"
#include "shell/analytics/AnalyticsManager.h"
#include "shell/analytics/LevelEvents.h"

using namespace Engine;
using namespace Playtest;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// The fixture scene, between side bars 100 pixels wide.
class PlaytestTest : public testing::Test {
protected:
    std::vector<Json> Run(const std::string& steps) { return RunSteps(driver, steps); }

    /// The values of one key in what the steps print.
    std::vector<std::string> Run(const std::string& steps, const char* key) {
        // Every result must have the key, since at() throws where it is missing.
        std::vector<std::string> values;
        for (const Json& result : Run(steps)) {
            values.push_back(result.at(key));
        }
        return values;
    }

    // The 740 pixels of width are 540 for the scene and 100 for each side bar.
    Driver driver{{.windowSize = {740, 960}, .contentOverlay = fixtureContent}};
};

TEST_F(PlaytestTest, ListsWhatIsVisibleInWindowPixels) {
    EXPECT_EQ(
        Run("ui").at(0),
        Json::parse(
            R"({"path": "Canvas/Go", "text": "Go", "rect": [270, 430, 200, 100], "interactable": true})"));
    EXPECT_THAT(Run("ui", "path"), ElementsAre("Canvas/Go", "Canvas/Go/Label", "Canvas/Name"));
    EXPECT_THAT(Run("tap Go\nui").back()["rect"], ElementsAre(345, 255, 50, 50));
}

TEST_F(PlaytestTest, ActsAsAPlayerWould) {
    // Uses up the launch's events, so that the cases below see only their own.
    Run("wait 0.1\nevents");  // what the launch reported
    // The button spans 270 to 470 across and 430 to 530 down. So 460 440 hits it, 200 480 misses,
    // and a drag to a height of 100 lets go outside. A shift of 2 pixels still counts as a click,
    // and a tap during a pause is not made up for after resuming.
    const struct {
        const char* steps;
        size_t clicks;
    } cases[] = {
        {"tap Canvas/Go  # by name", 1},
        {"tap 460 440", 1},
        {"tap 200 480", 0},
        {"drag 300 480 300 100", 0},
        {"press 300 480\nmove 302 480\nrelease", 1},
        {"pause\ntap Go\nresume\nwait 1", 0},
    };
    for (const auto& [steps, clicks] : cases) {
        Run(steps);
        // The whole list is compared, so an extra event fails the case as well.
        EXPECT_EQ(Run("events", "name"), std::vector<std::string>(clicks, "tap")) << steps;
    }

    // Backspace takes the 2 off. The # belongs to the typed text here, though it begins a comment
    // after a tap.
    EXPECT_THAT(Run("tap Name\ntype Zoë #12\nkey backspace\nkey Enter\nui", "text"), Contains("Zoë #1"));
}

TEST_F(PlaytestTest, ReportsWhatTheGameHandsToTheAnalyticsKits) {
    using namespace VantorGames::Analytics;

    LevelFailedEvent::LevelFailed(AnalyticsManager::Instance(), 3);
    const std::vector<Json> events = Run("wait 0.1\nevents");
    EXPECT_THAT(events, ElementsAre(Json::parse(R"({"event": "analytics", "kit": "facebook",
                                                   "name": "level_failed", "parameters": {"level_index": 3}})"),
                                    Json::parse(R"({"event": "analytics", "kit": "publisher",
                                                   "name": "game_start"})")));
    EXPECT_TRUE(Run("events").empty());
}

TEST_F(PlaytestTest, TheMachineAndTheStoredStateOutlastARelaunch) {
    const DateTime start = Clock::UtcNow();
    Run("pref int a -3\npref float b 0.5\npref string c two words\nonline off\nclock -3600\n"
        "wait 1\nrelaunch\npause\nwait 2\nresume\nwait 0.5");

    EXPECT_EQ(Preferences::GetInt("a"), -3);
    EXPECT_EQ(Preferences::GetFloat("b"), 0.5f);
    EXPECT_EQ(Preferences::GetString("c"), "two words");
    EXPECT_FALSE(Device::IsInternetReachable());
    // The clock runs on through the pause: -3600 + 1 + 2 + 0.5 = -3596.5 seconds.
    EXPECT_NEAR((Clock::UtcNow() - start).TotalSeconds(), -3596.5, 0.01);
    // Game time starts again at the relaunch and stands still in the pause, which leaves the last
    // 0.5.
    EXPECT_NEAR(Time::Now(), 0.5, 0.001);
}

TEST_F(PlaytestTest, AScreenshotShowsTheWholeWindowAsItIsNow) {
    const TempFolder folder;
    Run(fmt::format("screenshot {0}/a.png\ntap Go\nscreenshot {0}/b.png\nrelaunch\nscreenshot {0}/c.png",
                    folder.Path().string()));

    const auto colorIn = [&](const char* file, int x) {
        return PackColor(PictureFiles::Read(folder.Path() / file).At({x, 900}));
    };
    // The right bar begins at 740 - 100 = 640, so 639 is the scene's last column and 100 its
    // first.
    EXPECT_THAT(colorIn("a.png", 639), ElementsAre(0, 0, 255, 255));
    EXPECT_NE(colorIn("a.png", 640), colorIn("a.png", 639));
    EXPECT_THAT(colorIn("b.png", 100), ElementsAre(0, 255, 0, 255));
    // The relaunch brings back the colour from before the tap.
    EXPECT_THAT(colorIn("c.png", 100), ElementsAre(0, 0, 255, 255));
}

TEST(PlaytestProgram, TellsByItsExitStatusHowThingsWent) {
    const TempFolder content;
    content.Write("scenes/empty.yaml", "objects: []");
    content.Write("scenes/faulty.yaml", "objects: [{name: Loose, components: [Text]}]");

    // Status 1 means that something went wrong while running, 2 that the command or script could
    // not be understood. Script errors name their line, counted from 1.
    const struct {
        std::string arguments, script;
        int status;
        std::string complaint;
    } cases[] = {
        {"script -", "# nothing\n\nwait 0.1", 0, ""},
        {"script - --scene faulty", "wait 0.1", 1, "Loose"},
        {"script - --scene absent", "", 1, "absent"},
        {"script -", "wait 0\ntap Nothing", 1, "line 2"},
        {"script -", "jump", 2, "line 1"},
        {"script -", "wait soon", 2, "soon"},
        {"script -", "pause now", 2, "now"},
        {"script absent.txt", "", 2, "absent.txt"},
        {"dance", "", 2, "dance"},
    };
    for (const auto& [arguments, script, status, complaint] : cases) {
        std::vector<std::string> command = Split(arguments, ' ');
        // The defaults go in front, so a --scene in a row's own arguments comes later and takes
        // the place of the empty scene.
        command.insert(command.begin(),
                       {Program::Built("playtest"), "--content", content.Path(), "--scene", "empty"});

        Program playtest(command, script);
        EXPECT_EQ(playtest.ExitStatus(), status) << arguments << ", " << script;
        EXPECT_THAT(playtest.Errors(), HasSubstr(complaint));
    }
}

}  // namespace
