/*
 * Runs the built game as a process of its own on an in-memory X display and judges it from
 * outside, by the colour of pixels, its exit status and what it writes to its error stream. Input
 * goes in through xdotool and signals. The game draws in its own time, so a test first waits for a
 * known colour and only then reads single pixels or clicks. Within a fixture test, each game
 * started shares one display and one data folder.
 */
#include <csignal>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/base/Strings.h"
#include "journeys/support/VirtualDisplay.h"
#include "support/Eventually.h"

using testing::HasSubstr;
using testing::Not;

namespace {

constexpr uint32_t blue = 0x0000FF;
constexpr uint32_t green = 0x00FF00;
constexpr uint32_t white = 0xFFFFFF;

const std::string carrowind = Program::Built("carrowind");
// Goes in front of an xdotool command, hence the space at its end. It waits until the window is
// visible, and the commands after it act on that window.
const std::string theWindow = "search --sync --onlyvisible --name ^Carrowind$ ";

void ExpectRefusal(Program&& game, std::string_view reason) {
    EXPECT_EQ(game.ExitStatus(), 1) << reason;
    // ExitStatus has waited for the end by now, so the error text is complete. Exactly one line
    // break means that the reason stands alone, with no other message around it.
    EXPECT_THAT(game.Errors(), HasSubstr(reason));
    EXPECT_EQ(std::ranges::count(game.Errors(), '\n'), 1) << game.Errors();
}

/// The real program. Its window opens in the middle of the display, which is at 500, 500.
class WindowTest : public testing::Test {
protected:
    Program Start(const std::string& size, const std::string& overlay = fixtureContent) const {
        // The "-u" words must come before the settings, as env stops reading options at the first
        // NAME=value. Without the two variables that they remove, SDL could choose something other
        // than the X display.
        return Program({"-uSDL_VIDEODRIVER", "-uWAYLAND_DISPLAY", display.Variable(), "SDL_AUDIODRIVER=dummy",
                        "CARROWIND_CONTENT_OVERLAY=" + overlay, carrowind, "--size", size, "--data-dir",
                        data.Path()});
    }

    bool Shows(int x, int y, uint32_t color) const {
        return Eventually([&] { return display.PixelAt(x, y) == color; });
    }

    static void ExpectCleanQuit(Program& game, int signal) {
        game.Signal(signal);
        EXPECT_EQ(game.ExitStatus(), 0) << game.Errors();
        EXPECT_THAT(game.Errors(), Not(testing::ContainsRegex("[Ee]rror|[Ee]xception")));
    }

    VirtualDisplay display;
    TempFolder data;
};

TEST_F(WindowTest, AClickArrivesBetweenSideBarsAndSigtermQuitsCleanly) {
    Program game = Start("900x640");
    ASSERT_TRUE(Shows(500, 200, blue)) << game.Errors();
    // The 900x640 window covers x from 50 to 950 and y from 180 to 820. A 9:16 picture 640 high is
    // 360 wide, so it runs from 320 to 680: 321 lies just inside, 318 and 681 in the side bars.
    EXPECT_EQ(display.PixelAt(321, 200), blue);
    EXPECT_NE(display.PixelAt(318, 200), blue);
    EXPECT_NE(display.PixelAt(681, 200), blue);

    display.Do("mousemove 560 480 click 1");
    EXPECT_TRUE(Shows(500, 200, green));

    // The first game is still running on the same data folder, so the second one must give way.
    ExpectRefusal(Start("540x960"), "already running");
    ExpectCleanQuit(game, SIGTERM);
}

TEST_F(WindowTest, WithoutTheFocusTheGameLetsGoAndStandsStillButRepaints) {
    Program game = Start("360x640");
    ASSERT_TRUE(Shows(500, 200, blue)) << game.Errors();
    display.Do(theWindow + "windowfocus --sync mousemove 560 480 mousedown 1");
    // The press must have reached the game before the focus moves away, or there would be nothing
    // for it to let go of.
    ASSERT_TRUE(Eventually([&] { return display.PixelAt(560, 480) != white; }));

    // SDL waits 0.2 s before it believes that the focus has gone.
    display.Do("search --maxdepth 0 --name ^ windowfocus --sync sleep 2");
    display.Do(theWindow + "windowsize 360 700");
    // The window's top stays at 180, so growing from 640 to 700 moves its lower edge from 820 to
    // 880. Row 870 is new, and blue there shows both a repaint and that the click has not yet
    // counted.
    EXPECT_TRUE(Shows(500, 870, blue));

    // The mouse button is still down: the click comes of letting go at the pause.
    display.Do(theWindow + "windowfocus --sync");
    EXPECT_TRUE(Shows(500, 870, green));
    ExpectCleanQuit(game, SIGINT);
}

TEST_F(WindowTest, TheGameRunsInAWindowOfAnySize) {
    for (const std::string size : {"1x1", "4000x100"}) {
        Program game = Start(size, "");
        display.Do(
            fmt::format("{0}mousemove 500 500 click 1 {0}windowmove 0 0 windowsize 300 900", theWindow));
        // The window now covers 300x900 from the top left corner, so this pixel is near its far
        // corner and stays black unless the game draws at the new size.
        EXPECT_TRUE(Eventually([&] { return display.PixelAt(290, 890) != 0; })) << size;
        ExpectCleanQuit(game, SIGINT);
    }
}

TEST(Carrowind, NeverPlaysWhereNobodyCanSeeIt) {
    const TempFolder data;
    // SDL's offscreen and dummy drivers would open a window without any display, so naming one
    // must not get round the refusal.
    for (const std::string driver :
         {"-uSDL_VIDEODRIVER", "SDL_VIDEODRIVER=offscreen", "SDL_VIDEODRIVER=dummy"}) {
        ExpectRefusal(
            Program({"-uDISPLAY", "-uWAYLAND_DISPLAY", driver, carrowind, "--data-dir", data.Path()}),
            "no display");
    }

    const VirtualDisplay display;
    // Here there is a display, but Mesa is told to offer only OpenGL ES 2.0.
    ExpectRefusal(Program({"-uSDL_VIDEODRIVER", display.Variable(), "LIBGL_ALWAYS_SOFTWARE=1",
                           "MESA_GLES_VERSION_OVERRIDE=2.0", carrowind, "--data-dir", data.Path()}),
                  "OpenGL ES 3");
}

TEST(Carrowind, AnswersItsOptionsWithoutADisplay) {
    const struct {
        std::string arguments;
        int status;
        std::string output;
    } cases[] = {
        {"--help", 0, "Usage"},
        {"--version", 0, "Carrowind 0."},
        {"--fast", 2, "Usage"},
        {"stray", 2, "Usage"},
        {"--size 540", 2, "WxH"},
        {"--size=0x9", 2, "'0x9'"},
        {"--size 99999999999x9", 2, "WxH"},
        {"--seed -1", 2, "whole number"},
        {"--data-dir", 2, "needs a value"},
        {"--data-dir --seed 1", 2, "needs a value"},
    };
    for (const auto& [arguments, status, output] : cases) {
        // Splitting at spaces makes "--size 540" an option and a separate value, while
        // "--size=0x9" stays one word, so both spellings are tried.
        std::vector<std::string> command = Engine::Split(arguments, ' ');
        command.insert(command.begin(), {"-uDISPLAY", "-uWAYLAND_DISPLAY", carrowind});

        Program game(command);
        EXPECT_EQ(game.ExitStatus(), status) << arguments;
        EXPECT_THAT(status == 0 ? game.Output() : game.Errors(), HasSubstr(output)) << arguments;
    }
}

}  // namespace
