#include "puzzle/drones/Drone.h"

#include "engine/content/Type.h"

namespace Carrowind {

void Drone::Describe(Engine::Type<Drone>& type) {
    type.Field("droneType", &Drone::droneType);
}

}  // namespace Carrowind
