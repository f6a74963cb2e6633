#pragma once

#include "engine/base/Vector.h"
#include "engine/object/Ref.h"
#include "puzzle/drones/Drone.h"

namespace Carrowind {

/// One drone of a shape, and its offset in the shape's own grid.
struct DroneInfo {
    Engine::Ref<Carrowind::Drone> Drone;
    Engine::Vector2Int LocalTileIndex{0, 0};
};

}  // namespace Carrowind
