#pragma once

#include <functional>
#include <utility>

#include "competition/RegisterTypes.h"
#include "meta/RegisterTypes.h"
#include "shell/ShellGame.h"

/// A test game of the shell that knows the meta-game's types and the competition's too, and whatever
/// `registerMore` adds of a test's own.
class CompetitionGame : public ShellGame {
public:
    explicit CompetitionGame(std::function<void(Engine::TypeRegistry&)> registerMore = nullptr)
        : ShellGame([registerMore = std::move(registerMore)](Engine::TypeRegistry& types) {
              Meta::RegisterTypes(types);
              Competition::RegisterTypes(types);
              if (registerMore) {
                  registerMore(types);
              }
          }) {}
};
