#pragma once

#include "core/RegisterTypes.h"
#include "shell/RegisterTypes.h"
#include "shell/startup/GameManager.h"
#include "support/TestGame.h"

/// A test game that knows the shell's types, with the game's own managers spawned at each launch.
class ShellGame : public TestGame {
public:
    explicit ShellGame(std::function<void(Engine::TypeRegistry&)> registerMore = nullptr)
        : TestGame([registerMore](Engine::TypeRegistry& types) {
              Core::RegisterTypes(types);
              Shell::RegisterTypes(types);
              if (registerMore) {
                  registerMore(types);
              }
          }) {
        Settings().game.beforeFirstScene = VantorGames::GameManagement::GameManager::Spawn;
        Settings().game.beforeFirstScene();
    }
};
