#pragma once

#include "playtest/Script.h"

namespace Playtest {

/// The steps that go to a level, look at it, and let the careful bot play it.
StepTable LevelSteps();

}  // namespace Playtest
