/*
 * Runs the tool from the command line: main hands the arguments to Run, which takes the shared
 * options, looks the command up by name and passes it the same line to take its own arguments
 * from. A command reports failure by returning false or by throwing, and main turns either into
 * the exit status.
 */
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "competition/RegisterTypes.h"
#include "host/system/CommandLine.h"
#include "playtest/Commands.h"
#include "playtest/Script.h"

using namespace Engine;
using namespace Playtest;

namespace {

constexpr std::string_view usage = R"(Usage: playtest [OPTION]... COMMAND

Commands:
  script FILE      run the steps in FILE, or with - those on standard input
  play [--levels A-B] [--seeds A-B] [--bot careful|random]
                   let a bot play each level once for each seed
  monkey [--seeds A-B] [--frames N]
                   play as an impatient player, checking what must always hold
  bench            time the frames while the careful bot plays the fullest level
  soak [--restarts N] [--homes N] [--packs N] [--warm-up N]
                   play the same rounds again and again, and check that nothing piles up

Options:
  --data-dir DIR   keep the player's state in DIR (default: a fresh temporary folder)
  --seed N         seed the random source (default: 1)
  --size WxH       the window's size in pixels (default: 540x960)
  --content DIR    lay DIR over the game's content
  --scene NAME     start in that scene
  --geo-url URL    look the player's country up at URL (default: none, and no request is sent)
  --help           show this

docs/playtest.md lists the steps.
)";

/// Takes its own arguments from the line, and returns whether all went well.
using Command = bool (*)(CommandLine& line, const DriverOptions& options);

bool Script(CommandLine& line, const DriverOptions& options) {
    const std::string name = line.TakeWord("a script");
    line.Finish();

    std::ifstream file(name);
    // A directory can open as a stream on some systems without being readable, so it is refused by
    // name. This comes before the Driver is made, so a mistyped path ends the run early; "-" skips
    // the test because the steps then come from standard input.
    if (name != "-" && (!file || std::filesystem::is_directory(name))) {
        throw UsageError(fmt::format("cannot read the script '{}'", name));
    }

    Driver driver(options);
    RunScript(driver, name == "-" ? std::cin : file, std::cout);
    driver.Quit();
    // Read after Quit, so that an error counted while quitting fails the run too.
    return driver.ErrorCount() == 0;
}

DriverOptions TakeOptions(CommandLine& line) {
    DriverOptions options;
    options.dataFolder = line.TakeText("--data-dir");
    // Where an option is absent, value_or keeps the default that DriverOptions was built with.
    options.seed = line.TakeNumber("--seed").value_or(options.seed);
    options.windowSize = line.TakeSize("--size").value_or(options.windowSize);
    options.contentOverlay = line.TakeText("--content");
    options.firstScene = line.TakeText("--scene");
    if (const auto url = line.TakeText("--geo-url")) {
        options.launchOptions[std::string(Competition::geoUrlOption)] = *url;
    }
    return options;
}

bool Run(CommandLine line) {
    const std::map<std::string, Command> commands = {
        {"script", Script}, {"play", Play}, {"monkey", Monkey}, {"bench", Bench}, {"soak", Soak}};

    // Comes before any other argument is looked at, so help is shown even without a command, and
    // counts as success.
    if (line.TakeFlag("--help")) {
        std::cout << usage;
        return true;
    }

    const DriverOptions options = TakeOptions(line);
    const std::string name = line.TakeWord("a command");
    // Tested before the lookup, since at would throw std::out_of_range, which main would report
    // without the usage text.
    if (!commands.contains(name)) {
        throw UsageError(fmt::format("there is no command '{}'", name));
    }
    return commands.at(name)(line, options);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // argv + 1 leaves out the program's name. A command that returns false ends in
        // EXIT_FAILURE with no message from here.
        return Run(CommandLine({argv + 1, argv + argc})) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const UsageError& error) {
        std::cerr << "playtest: " << error.what() << "\n\n" << usage;
        return UsageError::exitStatus;
    } catch (const std::exception& error) {
        // Other failures, such as one in the middle of a run, print their message alone, as the
        // usage text would not help.
        std::cerr << "playtest: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
