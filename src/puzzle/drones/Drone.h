#pragma once

#include "engine/scene/Component.h"
#include "puzzle/PuzzleTypes.h"

namespace Carrowind {

/// A drone of a shape in the tray, which grabs a box and carries it to a truck. What it is drawn with and
/// how it flies come with the drone groups and the dock; the pools know it by its kind.
class Drone : public Engine::Component {
public:
    static void Describe(Engine::Type<Drone>& type);

    Carrowind::DroneType DroneType() const { return droneType; }

private:
    Carrowind::DroneType droneType = Carrowind::DroneType::NORMAL;
};

}  // namespace Carrowind
