/*
 * Hands the mesh, its material and the object's placement to the draw queue, and gives the mesh's
 * bounds in world space. Without a mesh nothing is queued; without a shared material the default
 * one stands in.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/content/Type.h"
#include "engine/scene/Transform.h"

namespace Engine {

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
    type.Base<Renderer>();
    type.Field("mesh", &MeshRenderer::mesh);
    type.Field("castsShadow", &MeshRenderer::castsShadow);
}

Bounds MeshRenderer::GetBounds() const {
    return TransformBounds(mesh ? mesh->GetBounds() : Bounds(), GetTransform()->LocalToWorld());
}

void MeshRenderer::Submit(const RenderView&, DrawQueue& queue) const {
    if (mesh) {
        const Ref<Material> shown = SharedMaterial() ? SharedMaterial() : Material::Default();
        queue.AddMesh(*mesh, *shown, GetTransform()->LocalToWorld());
    }
}

}  // namespace Engine
