#pragma once

#include <vector>

#include "playtest/Report.h"

namespace Playtest {

/// The calls that the game has made of the publisher's analytics kit since the last time, one object each,
/// with the records and extra data that it handed over.
std::vector<Json> TakePublisherCalls();

}  // namespace Playtest
