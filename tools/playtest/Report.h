#pragma once

#include <iosfwd>

#include <nlohmann/json.hpp>

#include "engine/object/Value.h"

namespace Playtest {

using Json = nlohmann::ordered_json;

/// Writes one result as one line, at once, so that a program at the other end of a pipe can answer it.
void Report(std::ostream& output, const Json& result);

/// A text, truth value or number as it is; named values held in the value as an object; anything else null.
Json ToJson(const Engine::Value& value);

}  // namespace Playtest
