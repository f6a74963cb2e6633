#pragma once

namespace Quenloft::Events {

/// Ends the level in play. Neither code has a payload.
enum class LevelEventCode { OnWinLevel, OnLoseLevel };

}  // namespace Quenloft::Events
