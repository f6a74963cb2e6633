/*
 * Turns the command line into launch settings and runs the game in a window. main answers --help
 * and --version itself, before it looks at the other options, and otherwise hands the line to
 * Play, which takes the options, fills the settings and runs the game. Errors come up as
 * exceptions and end as a message on the error stream and an exit status.
 */
#include <cstdlib>
#include <iostream>
#include <random>

#include "app/DefineGame.h"
#include "competition/RegisterTypes.h"
#include "engine/base/BuildSettings.h"
#include "engine/storage/DataFolder.h"
#include "host/system/CommandLine.h"
#include "host/system/ContentFolder.h"
#include "host/window/WindowedGame.h"

using namespace Engine;

namespace {

constexpr std::string_view usage = R"(Usage: carrowind [OPTION]...

  --data-dir DIR   keep the player's state in DIR (default: $XDG_DATA_HOME/carrowind)
  --size WxH       open the window at that size (default: 540x960, fitted to the display)
  --seed N         seed the random source (default: another each time)
  --geo-url URL    look the player's country up at URL (default: none, and no request is sent)
  --help           show this
  --version        show the version
)";

/// For trying out content: the files in the folder that this variable names hide the game's own.
std::optional<std::filesystem::path> ContentOverlay() {
    const char* folder = std::getenv("CARROWIND_CONTENT_OVERLAY");
    // A variable that is set but empty counts as unset.
    return folder && *folder ? std::optional<std::filesystem::path>(folder) : std::nullopt;
}

void Play(CommandLine& line) {
    const std::optional<std::string> dataFolder = line.TakeText("--data-dir");
    const std::optional<Vector2Int> size = line.TakeSize("--size");
    const std::optional<uint64_t> seed = line.TakeNumber("--seed");
    const std::optional<std::string> geoUrl = line.TakeText("--geo-url");
    line.Finish();

    LaunchSettings settings;
    settings.game = DefineGame();
    settings.contentFolders = FindContentFolders(ContentOverlay());
    settings.dataFolder = dataFolder ? std::filesystem::path(*dataFolder) : DefaultDataFolder();
    // A seed of 0 counts as given, since the test is for presence and not for the value.
    settings.seed = seed ? *seed : std::random_device()();
    if (geoUrl) {
        // Without --geo-url the key is absent from the options, not present with an empty text.
        settings.options[std::string(Competition::geoUrlOption)] = *geoUrl;
    }
    WindowedGame(std::move(settings), size).Run();
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // Leaves out argv[0], the program's own name.
        CommandLine line({argv + 1, argv + argc});
        if (line.TakeFlag("--help")) {
            std::cout << usage;
        } else if (line.TakeFlag("--version")) {
            std::cout << BuildSettings::ProductName() << ' ' << BuildSettings::Version() << '\n';
        } else {
            Play(line);
        }
        return EXIT_SUCCESS;
    } catch (const UsageError& error) {
        // Handlers are tried in order, so this one stands before the general one, which prints no
        // usage.
        std::cerr << "carrowind: " << error.what() << "\n\n" << usage;
        return UsageError::exitStatus;
    } catch (const std::exception& error) {
        std::cerr << "carrowind: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
