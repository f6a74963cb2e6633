#pragma once

#include "engine/routines/Wait.h"

/// Waits that everyone shares: `co_await Yielders::Get(0.5f);`.
namespace Yielders {

/// That many seconds of game time. Made on the first request, and kept until the application ends.
const Engine::Wait& Get(float seconds);
const Engine::Wait& EndOfFrame();
/// Until the next physics step.
const Engine::Wait& FixedUpdate();

}  // namespace Yielders
