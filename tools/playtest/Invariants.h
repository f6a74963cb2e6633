#pragma once

#include <string>
#include <vector>

namespace Playtest {

/// What must hold whenever the game is looked at. Each names what broke, in a sentence; none is empty.
/// Logged errors are counted by the driver, not here.
std::vector<std::string> BrokenInvariants();

/// What must hold once nothing has been touched for a while and things have settled: nothing is still
/// hidden from a currency bar, time runs unless an ad is up, and the player can do something.
std::vector<std::string> BrokenOnceSettled();

}  // namespace Playtest
