#pragma once

namespace Carrowind {

/// The stored progress is the index of the last level won, counting from 0; the level now played is the one
/// after it, and the player counts levels from 1. So the level a player sees is the stored index plus this.
inline constexpr int shownLevelOffset = 2;

}  // namespace Carrowind
