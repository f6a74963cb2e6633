/*
 * Keeps a list of the enabled lights, and reduces it to a single Lighting for a set of layers.
 */
#include "engine/render/Light.h"

#include "engine/base/Static.h"
#include "engine/content/Type.h"
#include "engine/render/EnabledList.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

Static<EnabledList<Light>> enabled;

}  // namespace

void Light::Describe(Type<Light>& type) {
    // The direction is not among the fields, as For takes it from the light's transform.
    type.ExecutionOrder(engineOrder);
    type.Field("color", &Light::color);
    type.Field("intensity", &Light::intensity);
    type.Field("skyColor", &Light::skyColor);
    type.Field("groundColor", &Light::groundColor);
    type.Field("shadowColor", &Light::shadowColor);
    type.Field("shadowSoftness", &Light::shadowSoftness);
    type.Field("floorHeight", &Light::floorHeight);
    type.Field("flightHeight", &Light::flightHeight);
    type.Operation("SetColor", &Light::SetColor);
}

Lighting Light::For(LayerMask layers) {
    Lighting lighting;
    for (const Ref<Light> light : enabled->All()) {
        if (layers.Contains(light->GetObject()->Layer())) {
            // Copies just the Lighting part, then replaces what depends on the object or the
            // intensity. A later match overwrites all of it, which is how the light enabled last
            // wins.
            lighting = *light;
            lighting.direction = light->GetTransform()->Forward();
            lighting.color = light->color * light->intensity;
        }
    }
    return lighting;
}

void Light::OnEnable() {
    enabled->Add(this);
}

void Light::OnDisable() {
    enabled->Remove(this);
}

}  // namespace Engine
