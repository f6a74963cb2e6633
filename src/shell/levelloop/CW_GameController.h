#pragma once

#include "engine/scene/Component.h"

/// Marks the object that holds the game's level loop. It has no behaviour of its own.
class CW_GameController : public Engine::Component {};
