/*
 * Exposes the container and template list, under the key dronePrefabs, that PrefabPooling builds
 * its pools from.
 */
#include "puzzle/level/DronePooling.h"

#include "engine/content/Type.h"

namespace Carrowind {

void DronePooling::Describe(Engine::Type<DronePooling>& type) {
    type.Field("container", &DronePooling::container);
    type.Field("dronePrefabs", &DronePooling::prefabs);
}

}  // namespace Carrowind
