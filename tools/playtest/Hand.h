#pragma once

#include "playtest/Bot.h"
#include "playtest/Driver.h"

namespace Playtest {

/// Drags the shape of the move out of the tray with the pointer and steers it, as a player watching their
/// finger would, until the slot that its anchor drone points at is the move's slot; then lets go. A shape
/// that cannot be steered there is let go over the tray instead. Returns whether the shape left the tray.
bool PlayMove(Driver& driver, const LevelView& view, const Move& move);

}  // namespace Playtest
