#pragma once

#include <iosfwd>

#include <nlohmann/json.hpp>

namespace Playtest {

using Json = nlohmann::ordered_json;

/// Writes one result as one line, at once, so that a program at the other end of a pipe can answer it.
void Report(std::ostream& output, const Json& result);

}  // namespace Playtest
