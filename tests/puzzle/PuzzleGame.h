#pragma once

#include "core/RegisterTypes.h"
#include "puzzle/RegisterTypes.h"
#include "shell/RegisterTypes.h"
#include "shell/ShellGame.h"

/// A test game that knows the puzzle's types too.
class PuzzleGame : public ShellGame {
public:
    explicit PuzzleGame(std::function<void(Engine::TypeRegistry&)> registerMore = nullptr)
        : ShellGame(
              [registerMore](Engine::TypeRegistry& types) {
                  Puzzle::RegisterTypes(types);
                  if (registerMore) {
                      registerMore(types);
                  }
              },
              true) {}

    /// Every layer's types, for a game drawn off the screen.
    static void RegisterAll(Engine::TypeRegistry& types) {
        Core::RegisterTypes(types);
        Shell::RegisterTypes(types);
        Puzzle::RegisterTypes(types);
    }
};
