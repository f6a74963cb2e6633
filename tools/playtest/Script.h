#pragma once

#include <iosfwd>
#include <map>
#include <string_view>

#include "playtest/Driver.h"
#include "playtest/StepWords.h"

namespace Playtest {

/// What a step works with.
struct StepContext {
    Driver& driver;
    StepWords& words;  ///< Those after its name.
    std::ostream& output;
};

/// A step fails by throwing.
using StepTable = std::map<std::string_view, void (*)(const StepContext&)>;

/// Runs the lines as they come, and stops at the first that fails. It then throws, naming the line:
/// UsageError for one that is malformed, else std::runtime_error.
void RunScript(Driver& driver, std::istream& script, std::ostream& output);

}  // namespace Playtest
