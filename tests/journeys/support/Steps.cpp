/*
 * Passes the steps to the script runner through in-memory streams, then parses its output line by
 * line, keeping the order.
 */
#include "journeys/support/Steps.h"

#include <sstream>

#include "playtest/Script.h"

std::vector<Playtest::Json> RunSteps(Playtest::Driver& driver, const std::string& steps) {
    std::istringstream script(steps);
    std::stringstream output;
    Playtest::RunScript(driver, script, output);

    std::vector<Playtest::Json> results;
    for (std::string line; std::getline(output, line);) {
        results.push_back(Playtest::Json::parse(line));
    }
    return results;
}
