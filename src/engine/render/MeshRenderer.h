#pragma once

#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// Draws a mesh where its object is. Without a material the mesh is lit, in its own colours.
class MeshRenderer : public Renderer {
public:
    static void Describe(Type<MeshRenderer>& type);

    Ref<Mesh> GetMesh() const { return mesh; }
    /// Keeps the mesh alive.
    void SetMesh(Ref<Mesh> value) { mesh = value.Share(); }

    bool CastsShadow() const { return castsShadow; }

    Bounds GetBounds() const override;
    void Submit(const RenderView& view, DrawQueue& queue) const override;

private:
    std::shared_ptr<Mesh> mesh;
    bool castsShadow = false;
};

}  // namespace Engine
