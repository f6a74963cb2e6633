#pragma once

#include "engine/base/Vector.h"

/// Where a point stands on the ground: the first solid straight below it, or the point itself over nothing.
Engine::Vector3 ProjectOnGround(Engine::Vector3 point);
