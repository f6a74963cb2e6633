#pragma once

#include "shell/ShellGame.h"

/// A test game of the presentation kit, whose types the shell's test game knows already.
class PresentationGame : public ShellGame {
public:
    using ShellGame::ShellGame;
};
