/*
 * Keeps the list of enabled renderers and decides whether a renderer's material is shared or its
 * own. OnEnable and OnDisable keep the list in step, so a subclass that overrides them without
 * calling these drops out of it.
 */
#include "engine/render/Renderer.h"

#include "engine/base/Static.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Type.h"
#include "engine/render/EnabledList.h"

namespace Engine {
namespace {

Static<EnabledList<Renderer>> enabled;

}  // namespace

void Renderer::Describe(Type<Renderer>& type) {
    type.ExecutionOrder(engineOrder);
    type.Field("material", &Renderer::material);
    type.Field("sortingOrder", &Renderer::sortingOrder);
    type.Operation("SetSharedMaterial", &Renderer::SetSharedMaterial);
}

const std::vector<Ref<Renderer>>& Renderer::Enabled() {
    return enabled->All();
}

void Renderer::SetSharedMaterial(Ref<Material> value) {
    if (value != SharedMaterial()) {
        material = value.Share();
        isMaterialOwn = false;
    }
}

Ref<Material> Renderer::OwnMaterial() {
    // An empty material leaves the flag alone, so one that is set later is still copied on the
    // first call.
    if (material && !std::exchange(isMaterialOwn, true)) {
        material = Instantiate(SharedMaterial());
    }
    return material;
}

void Renderer::OnEnable() {
    enabled->Add(this);
}

void Renderer::OnDisable() {
    enabled->Remove(this);
}

}  // namespace Engine
