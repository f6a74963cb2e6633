#pragma once

#include "competition/RegisterTypes.h"
#include "meta/RegisterTypes.h"
#include "shell/ShellGame.h"

/// A test game of the shell that knows the meta-game and the competition too, and whatever else the test
/// adds.
class CompetitionGame : public ShellGame {
public:
    explicit CompetitionGame(std::function<void(Engine::TypeRegistry&)> registerMore = nullptr)
        : ShellGame([registerMore](Engine::TypeRegistry& types) {
              Meta::RegisterTypes(types);
              Competition::RegisterTypes(types);
              if (registerMore) {
                  registerMore(types);
              }
          }) {}
};
