/*
 * Ties a drone to one colour: SetColor takes colour and materials from a look, and ValidateDrone
 * then compares a box's colour with it. DroneGroup calls SetColor on a drone fresh from the pool,
 * because the colour otherwise stays what it last was.
 */
#include "puzzle/drones/ColoredDrone.h"

#include "engine/base/Log.h"
#include "engine/content/Type.h"

using namespace Engine;

namespace Carrowind {

void ColoredDrone::Describe(Type<ColoredDrone>& type) {
    type.Base<Drone>();
    type.Field("meshRenderers", &ColoredDrone::meshRenderers);
    type.Field("emblemRenderers", &ColoredDrone::emblemRenderers);
    type.Field("colorType", &ColoredDrone::colorType);
}

bool ColoredDrone::ValidateDrone(const Payload& inputs) const {
    const std::optional<Carrowind::ColorType> color = inputs.TryGet<Carrowind::ColorType>(0);
    if (!color) {
        Log::Error("Wrong parameter in ValidateDrone");
        return false;
    }
    return *color == colorType;
}

void ColoredDrone::SetColor(Ref<GoalSO> goalSO) {
    // A colour without a look has been reported by the table of looks already.
    if (!goalSO) {
        // Colour and materials are left untouched together, so what the drone accepts still
        // matches what it shows.
        return;
    }
    colorType = goalSO->ColorType();
    for (const Ref<MeshRenderer> renderer : meshRenderers) {
        renderer->SetSharedMaterial(goalSO->DroneMaterial());
    }
    for (const Ref<MeshRenderer> renderer : emblemRenderers) {
        renderer->SetSharedMaterial(goalSO->BoxMaterial());
    }
}

}  // namespace Carrowind
