#pragma once

namespace VantorGames::Home {

/// What the home screen's dock raises: a change of tab, then the tab that was chosen.
enum class HomeEventCode { OnTabChanged, OnLeaderBoardTab, OnShopTab, OnMainTab, OnCharacterTab };

}  // namespace VantorGames::Home
