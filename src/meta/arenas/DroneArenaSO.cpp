/*
 * Adds the two point fields, 20 and -10 by default, to those of PvPArenaSO.
 */
#include "meta/arenas/DroneArenaSO.h"

#include "engine/content/Type.h"

void DroneArenaSO::Describe(Engine::Type<DroneArenaSO>& type) {
    type.Base<PvPArenaSO>();
    type.Field("wonNumOfPoints", &DroneArenaSO::wonNumOfPoints);
    type.Field("lostNumOfPoints", &DroneArenaSO::lostNumOfPoints);
}
