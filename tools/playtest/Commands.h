#pragma once

#include "host/system/CommandLine.h"
#include "playtest/Driver.h"

/// The commands beyond `script`. Each takes its own options from the line, reports one JSON object a line,
/// and returns whether all went well.
namespace Playtest {

/// Each level once for each seed, by a bot.
bool Play(Engine::CommandLine& line, const DriverOptions& options);

/// An impatient player, checking the invariants as it goes.
bool Monkey(Engine::CommandLine& line, const DriverOptions& options);

/// The frame times while the careful bot plays the fullest level.
bool Bench(Engine::CommandLine& line, const DriverOptions& options);

/// The same rounds again and again, with what lives counted after each: restarts, visits home, pack openings.
bool Soak(Engine::CommandLine& line, const DriverOptions& options);

/// "A-B" or "A", both ends included. Throws UsageError for anything else.
std::pair<int, int> ParseRange(std::string_view text);

}  // namespace Playtest
