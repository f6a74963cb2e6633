#pragma once

#include "meta/RegisterTypes.h"
#include "shell/ShellGame.h"

/// A test game of the shell that knows the meta-game's items, shop, gacha, pack dock and pack opening too.
class MetaGame : public ShellGame {
public:
    MetaGame() : ShellGame([](Engine::TypeRegistry& types) { Meta::RegisterTypes(types); }) {}
};
