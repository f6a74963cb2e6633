#pragma once

#include "presentation/RegisterTypes.h"
#include "shell/ShellGame.h"

/// A test game that knows the types of the shell and of the presentation kit.
class PresentationGame : public ShellGame {
public:
    explicit PresentationGame(std::function<void(Engine::TypeRegistry&)> registerMore = nullptr)
        : ShellGame([registerMore](Engine::TypeRegistry& types) {
              Presentation::RegisterTypes(types);
              if (registerMore) {
                  registerMore(types);
              }
          }) {}
};
