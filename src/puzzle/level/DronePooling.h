#pragma once

#include "puzzle/drones/Drone.h"
#include "puzzle/level/PrefabPooling.h"

namespace Carrowind {

/// Keeps the level's drones for reuse, one pool for each kind. A drone that comes back has nothing pending,
/// and sits hidden at scale zero under the container; whoever takes one sets its scale back to 1.
class DronePooling : public PrefabPooling<DronePooling, DroneType, Drone> {
public:
    static void Describe(Engine::Type<DronePooling>& type);
    static DroneType KeyOf(const Drone& drone) { return drone.DroneType(); }

    Pools& DronePoolings() { return Poolings(); }

    void BeforeParking(Engine::Ref<Drone> drone) { drone->ClearForPool(); }
};

}  // namespace Carrowind
