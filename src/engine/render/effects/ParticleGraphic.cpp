/*
 * Draws the particles of the system on its object into a canvas mesh, four corners at a time,
 * after bringing the corners from the world into its own space.
 */
#include "engine/render/effects/ParticleGraphic.h"

#include "engine/render/Texture.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/ui/Canvas.h"

namespace Engine {

void ParticleGraphic::FillMesh(CanvasMesh& mesh) {
    const Ref<ParticleSystem> system = GetComponent<ParticleSystem>();
    const Ref<Canvas> canvas = GetCanvas();
    if (!system || !canvas) {
        return;
    }

    // The canvas's own axes serve as the view, so that the pictures lie in its plane.
    const Transform& plane = *canvas->GetTransform();
    const std::vector<LooseVertex> corners =
        system->Corners({plane.Position(), plane.Right(), plane.Up(), plane.Forward()});

    const Transform& own = *GetTransform();
    std::array<CanvasMesh::Vertex, 4> quad;
    for (size_t first = 0; first < corners.size(); first += quad.size()) {
        for (size_t index = 0; index < quad.size(); ++index) {
            const LooseVertex& corner = corners[first + index];
            quad[index] = {own.InverseTransformPoint(corner.position), corner.uv};
        }
        // One colour does for the polygon, because ParticleLook::Corners gives all four corners
        // the same.
        mesh.AddPolygon(quad, {.texture = system->Look().texture, .color = corners[first].color});
    }
}

}  // namespace Engine
