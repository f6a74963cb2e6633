#pragma once

#include "engine/render/RenderFrame.h"
#include "host/gl/GlDevice.h"
#include "host/gl/GlTarget.h"

namespace Engine {

/// The frame's shadows in one small texture: red for the floor, green for what stands on it.
class GlShadowMap {
public:
    explicit GlShadowMap(GlDevice& device);

    /// Leaves its own framebuffer bound.
    void Draw(const Shadows& shadows);
    /// Gives a program with SHADOWED all that it reads.
    void Supply(GlProgram& program, const RenderFrame& frame) const;

private:
    GlDevice& device;
    GlTarget map;
    GlSquare square;
    GlBuffer blobs;
};

}  // namespace Engine
