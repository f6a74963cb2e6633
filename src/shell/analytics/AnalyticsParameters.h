#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/object/Value.h"

namespace VantorGames::Analytics {

/// The named values that go with an analytics event, in the order in which they are sent.
using AnalyticsParameters = std::vector<std::pair<std::string, Engine::Value>>;

}  // namespace VantorGames::Analytics
