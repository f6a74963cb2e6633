#pragma once

#include "shell/levelloop/LevelAsset.h"

namespace VantorGames {

/// The level in play: the asset it came from and its controller.
class GameSession {
public:
    GameSession(Engine::Ref<VantorGames::LevelAsset> levelAsset,
                Engine::Ref<VantorGames::LevelController> levelController)
        : levelAsset(levelAsset), levelController(levelController) {}

    Engine::Ref<VantorGames::LevelAsset> LevelAsset() const { return levelAsset; }
    Engine::Ref<VantorGames::LevelController> LevelController() const { return levelController; }

private:
    Engine::Ref<VantorGames::LevelAsset> levelAsset;
    Engine::Ref<VantorGames::LevelController> levelController;
};

}  // namespace VantorGames
