#pragma once

#include "host/gl/GlCanvasPainter.h"
#include "host/gl/GlShadowMap.h"

namespace Engine {

/// Draws what cameras see.
class GlWorldPainter {
public:
    GlWorldPainter(GlDevice& device, GlCanvasPainter& canvases)
        : device(device), canvases(canvases), shadowMap(device) {}

    /// Uploads the frame's geometry, and draws its shadows and its target passes.
    void Prepare(const RenderFrame& frame);
    /// All but the camera's own canvases, into the framebuffer that is bound.
    void Draw(const RenderFrame& frame, const CameraPass& pass);

private:
    void DrawCalls(const RenderFrame& frame, const Lens& lens, const std::vector<DrawCall>& calls);
    void Coat(const RenderFrame& frame, const Lens& lens, const Coating& coating, bool isLoose);
    void DrawInstances(const MeshBatch& batch, int indexCount);
    void DrawOutlines(const RenderFrame& frame, const CameraPass& pass);

    GlDevice& device;
    GlCanvasPainter& canvases;
    GlShadowMap shadowMap;
    GlBuffer instances;
    GlVertexArray loose;
};

}  // namespace Engine
