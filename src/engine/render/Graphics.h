#pragma once

namespace Engine {

struct RenderFrame;

/// What one drawn frame cost.
struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// The back end that turns a frame into pixels. A headless game has none, and builds no frames.
class IGraphics {
public:
    virtual ~IGraphics() = default;

    /// Copies of textures and meshes are the back end's business, kept by the assets' ids and versions.
    virtual RenderStats Draw(const RenderFrame& frame) = 0;
};

}  // namespace Engine
