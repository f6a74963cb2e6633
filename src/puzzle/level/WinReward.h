#pragma once

namespace Carrowind {

/// The coins that winning a level earns, whatever else the level announces.
inline constexpr int levelWinReward = 20;

}  // namespace Carrowind
