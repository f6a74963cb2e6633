/*
 * Lets the world be drawn into a target of its own, then brings it into the result by a resolving
 * copy or an edge filter. Begin must precede End, which reads the target that Begin made.
 */
#include "host/gl/GlSmoother.h"

#include "host/gl/GlDriver.h"
#include "host/gl/GlShaders.h"

namespace Engine {

AntiAliasing BestAntiAliasing() {
    return GlDriver::IsSoftware() ? AntiAliasing::EdgeFilter : AntiAliasing::Multisampling;
}

void GlSmoother::Begin(Vector2Int size) {
    if (!target || target->Size() != size) {
        // Several samples are for the copy; the filter needs a target that can be read as a
        // texture.
        target.emplace(size, method == AntiAliasing::Multisampling ? 4 : 0);
    }
    target->DrawInto();
}

void GlSmoother::End(const GlTarget& result) {
    result.DrawInto();
    if (method == AntiAliasing::Multisampling) {
        // The blit averages the samples. For that GL ES wants equal rectangles, so the result must
        // have the size given to Begin.
        target->CopyTo({0, 0});
        return;
    }

    GlDevice::SetBlend(ShaderPass::Blend::Opaque);
    GlDevice::SetDepth(GlDevice::Depth::Ignore);
    GlDevice::SetFaces(GlDevice::Faces::Both);
    // For 800 by 600 pixels this is (799, 599), where the shader clamps its reads.
    device.Use(GlShaders::edgeFilter).Set("lastPixel", Vector2(result.Size() - 1));
    target->BindAsTexture(0);
    square.Bind();
    device.Draw(0, square.IndexCount());
}

}  // namespace Engine
