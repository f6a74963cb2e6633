/*
 * Plays every pairing of the chosen levels and seeds with one kind of bot and prints a result line
 * for each. ParseRange gives inclusive bounds, and each game gets its own Driver, brought to its
 * level by a relaunch before the bot starts. The returned flag tells whether the games ran
 * soundly, so a lost level does not clear it.
 */
#include <charconv>
#include <iostream>

#include "playtest/Commands.h"
#include "playtest/LevelView.h"
#include "playtest/Player.h"
#include "playtest/Report.h"

using namespace Engine;

namespace Playtest {

std::pair<int, int> ParseRange(std::string_view text) {
    const auto number = [text](std::string_view part) {
        int value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // from_chars stops at the first character it cannot use, so the end is checked too: in
        // '1-2-3' the second part is '2-3', which stops after the 2. A leading dash leaves an
        // empty first part.
        if (part.empty() || error != std::errc() || end != part.data() + part.size() || value < 0) {
            throw UsageError(fmt::format("expected a range such as 1-5, not '{}'", text));
        }
        return value;
    };
    const size_t dash = text.find('-');
    const int first = number(text.substr(0, dash));
    const int last = dash == std::string_view::npos ? first : number(text.substr(dash + 1));
    if (last < first) {
        throw UsageError(fmt::format("the range '{}' runs backwards", text));
    }
    return {first, last};
}

bool Play(CommandLine& line, const DriverOptions& options) {
    const auto [firstLevel, lastLevel] = ParseRange(line.TakeText("--levels").value_or("1"));
    const auto [firstSeed, lastSeed] = ParseRange(line.TakeText("--seeds").value_or("1"));
    const BotKind kind = BotNamed(line.TakeText("--bot").value_or("careful"));
    line.Finish();
    // ParseRange lets 0 through, which will do for a seed but not for a level.
    if (firstLevel < 1) {
        throw UsageError("levels are counted from 1");
    }

    bool isSound = true;
    for (int level = firstLevel; level <= lastLevel; ++level) {
        for (int seed = firstSeed; seed <= lastSeed; ++seed) {
            DriverOptions game = options;
            game.seed = static_cast<std::uint64_t>(seed);
            Driver driver(game);
            GoToLevel(driver, level);

            BotPlayer bot(driver, kind, game.seed);
            const Turn turn = WaitForPlay(driver) ? bot.FinishLevel() : Turn::Stuck;
            // SeeLevel looks at the running game, so the outcome is read before Quit.
            const std::string result = NameOf(turn, SeeLevel().phase == "won");
            driver.Quit();

            Report(std::cout, {{"level", level},
                               {"seed", seed},
                               {"result", result},
                               {"moves", bot.Moves()},
                               {"frames", driver.FrameCount()},
                               {"errors", driver.ErrorCount()}});
            isSound = isSound && result != "stuck" && driver.ErrorCount() == 0;
        }
    }
    return isSound;
}

}  // namespace Playtest
