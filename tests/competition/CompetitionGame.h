#pragma once

#include "competition/RegisterTypes.h"
#include "meta/RegisterTypes.h"
#include "shell/ShellGame.h"

/// A test game of the shell that knows the meta-game's and the competition's types too.
class CompetitionGame : public ShellGame {
public:
    CompetitionGame()
        : ShellGame([](Engine::TypeRegistry& types) {
              Meta::RegisterTypes(types);
              Competition::RegisterTypes(types);
          }) {}
};
