/*
 * Reads a script line by line and runs the step that each line names, found in one table merged
 * from the basic and the level steps.
 */
#include "playtest/Script.h"

#include <istream>

#include "host/system/CommandLine.h"
#include "playtest/BasicSteps.h"
#include "playtest/LevelSteps.h"

using Engine::UsageError;

namespace Playtest {
namespace {

void RunStep(const StepTable& steps, const StepContext& context) {
    const std::string name = context.words.Word();
    if (!steps.contains(name)) {
        throw UsageError(fmt::format("there is no step '{}'", name));
    }

    steps.at(name)(context);
    // The step takes its own words, so only after it has run is it known what is left over.
    context.words.Finish();
}

}  // namespace

void RunScript(Driver& driver, std::istream& script, std::ostream& output) {
    StepTable steps = BasicSteps();
    // merge does not replace a name that is already there: a basic step wins over a level step of
    // the same name.
    steps.merge(LevelSteps());

    std::string line;
    // Blank lines are skipped but still counted, so the number in an error matches the script as
    // an editor shows it.
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            if (StepWords words(line); !words.IsEmpty()) {
                RunStep(steps, {driver, words, output});
            }
        } catch (const UsageError& error) {
            throw UsageError(fmt::format("line {}: {}", number, error.what()));
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("line {}: {}", number, error.what()));
        }
    }
}

}  // namespace Playtest
