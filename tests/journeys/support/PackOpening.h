#pragma once

#include "playtest/Driver.h"

/// Taps through a pack opening that is under way, as a player in a hurry does: each bag skipped to its
/// summary, and the summary tapped on, until the opening has ended. Returns whether one was on screen.
bool TapThroughPackOpening(Playtest::Driver& driver);
