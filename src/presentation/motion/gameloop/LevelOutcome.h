#pragma once

#include <optional>

#include "shell/levelloop/StateGameController.h"

namespace VantorGames::Template {

/// Whether the level of the loop's session was won; none before the first level, or once its controller is
/// gone.
std::optional<bool> LevelWasWon(const StateGameController& loop);

/// The position of the loop's level in its storage; none before the first level.
std::optional<int> CurrentLevelIndex(const StateGameController& loop);

}  // namespace VantorGames::Template
