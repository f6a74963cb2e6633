/*
 * Publishes the template field and the two placing operations under fixed names; derived classes
 * supply the bodies, since both operations are pure virtual.
 */
#include "presentation/motion/ObjectPlacer.h"

#include "engine/content/Type.h"

namespace VantorGames {

void ObjectPlacer::Describe(Engine::Type<ObjectPlacer>& type) {
    type.Field("objectTemplate", &ObjectPlacer::objectTemplate);
    type.Operation("UpdatePlacing", &ObjectPlacer::UpdatePlacing);
    type.Operation("Clear", &ObjectPlacer::Clear);
}

}  // namespace VantorGames
