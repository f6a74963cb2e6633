#pragma once

#include "puzzle/RegisterTypes.h"
#include "shell/ShellGame.h"

/// A test game that knows the puzzle's types too.
class PuzzleGame : public ShellGame {
public:
    PuzzleGame() : ShellGame(Puzzle::RegisterTypes, true) {}
};
