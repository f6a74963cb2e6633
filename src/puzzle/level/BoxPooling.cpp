/*
 * Registers the box pool's container and its prefabs, which data calls `boxPrefabs`.
 */
#include "puzzle/level/BoxPooling.h"

#include "engine/content/Type.h"

namespace Carrowind {

void BoxPooling::Describe(Engine::Type<BoxPooling>& type) {
    type.Field("container", &BoxPooling::container);
    type.Field("boxPrefabs", &BoxPooling::prefabs);
}

}  // namespace Carrowind
