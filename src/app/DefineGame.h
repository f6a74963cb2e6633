#pragma once

#include "engine/application/Application.h"

/// The layers that make up the game, and how it starts.
Engine::GameDefinition DefineGame();
