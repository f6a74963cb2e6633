/*
 * Maps the words of a playtest script to actions on the running level: going to it, printing what
 * can be seen as JSON, and letting the careful bot make one move or play on. A step that cannot do
 * its work throws, with bad arguments kept apart from a game that cannot go on.
 */
#include "playtest/LevelSteps.h"

#include "host/system/CommandLine.h"
#include "playtest/LevelView.h"
#include "playtest/Player.h"
#include "playtest/Report.h"

using namespace Engine;

namespace Playtest {
namespace {

void SetLevel(const StepContext& step) {
    const int number = step.words.Integer();
    if (number < 1) {
        throw UsageError("levels are counted from 1");
    }
    GoToLevel(step.driver, number);
}

// The frame count is the seed, so reaching this step at the same frame gives the bot the same
// seed.
BotPlayer CarefulBot(const StepContext& step) {
    return BotPlayer(step.driver, BotKind::Careful, static_cast<std::uint64_t>(step.driver.FrameCount()));
}

void MoveBot(const StepContext& step) {
    const Turn turn = CarefulBot(step).MakeMove();
    if (turn == Turn::Over) {
        throw std::runtime_error(fmt::format("the bot cannot move: the level is {}", SeeLevel().phase));
    }
    if (turn != Turn::Moved) {
        throw std::runtime_error(fmt::format("the bot found no move ({})", NameOf(turn, false)));
    }
}

void FinishLevel(const StepContext& step) {
    // Only Stuck fails the step; any other outcome returns normally.
    const Turn turn = CarefulBot(step).FinishLevel();
    if (turn == Turn::Stuck) {
        throw std::runtime_error("the level is stuck: nothing to do and nothing happening");
    }
}

}  // namespace

StepTable LevelSteps() {
    using Step = const StepContext&;
    return {
        {"level", SetLevel},
        {"state", [](Step step) { Report(step.output, ToJson(SeeLevel())); }},
        {"move-bot", MoveBot},
        {"finish-level", FinishLevel},
    };
}

}  // namespace Playtest
