#pragma once

#include <string>
#include <vector>

#include "playtest/Driver.h"
#include "playtest/Report.h"

/// Runs script steps, one a line, on the driver, as `playtest script` would, and reads back what they print:
/// a JSON object a line.
std::vector<Playtest::Json> RunSteps(Playtest::Driver& driver, const std::string& steps);
