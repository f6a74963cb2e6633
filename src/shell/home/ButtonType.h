#pragma once

namespace VantorGames::Home {

/// The tabs of the home screen's dock, and the pages that they show.
enum class ButtonType { LeaderBoard, Shop, Main, Character, BattlePass };

}  // namespace VantorGames::Home
