/*
 * Tells the type system about the outline's values, and keeps one list of the outlines that are
 * enabled. OnEnable adds to it and OnDisable removes from it; Enabled returns it by reference, so
 * what a caller holds may change as components switch.
 */
#include "engine/render/MeshOutline.h"

#include "engine/base/Static.h"
#include "engine/content/Type.h"
#include "engine/render/EnabledList.h"

namespace Engine {
namespace {

Static<EnabledList<MeshOutline>> enabled;

}  // namespace

void MeshOutline::Describe(Type<MeshOutline>& type) {
    type.ExecutionOrder(engineOrder);
    type.Field("color", &MeshOutline::color);
    type.Field("width", &MeshOutline::width);
    type.Field("mode", &MeshOutline::mode);
    type.Operation("SetColor", &MeshOutline::SetColor);
    type.Operation("SetWidth", &MeshOutline::SetWidth);
}

const std::vector<Ref<MeshOutline>>& MeshOutline::Enabled() {
    return enabled->All();
}

void MeshOutline::OnEnable() {
    enabled->Add(this);
}

void MeshOutline::OnDisable() {
    enabled->Remove(this);
}

}  // namespace Engine
