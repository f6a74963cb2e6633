#pragma once

#include "playtest/Script.h"

namespace Playtest {

/// The steps that know nothing of the game's rules.
StepTable BasicSteps();

}  // namespace Playtest
