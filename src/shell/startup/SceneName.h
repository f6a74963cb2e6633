#pragma once

namespace VantorGames::GameManagement {

/// The game's scenes, for loads by name: a member's name is its scene's.
enum class SceneName { SplashScene, MainScene, PvP, Characters, FTUEScene };

}  // namespace VantorGames::GameManagement
