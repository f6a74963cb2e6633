#include "host/gl/GlShadowMap.h"

#include <GLES3/gl3.h>

#include "host/gl/GlShaders.h"

namespace Engine {
namespace {

constexpr int mapWidth = 256;
constexpr int mapHeight = 384;
constexpr int textureUnit = 1;

/// The corner, and one over the size. A rim stays empty, since all that lies outside reads the edge.
Vector4 Covering(const Rect& area) {
    const Vector2 rim = area.Size() * 0.01f;
    return {area.min - rim, 1.0f / (area.Size() + 2.0f * rim)};
}

}  // namespace

GlShadowMap::GlShadowMap(GlDevice& device) : device(device), map({mapWidth, mapHeight}, 0) {}

void GlShadowMap::Draw(const Shadows& shadows) {
    map.DrawInto();
    GlDevice::Clear({});

    GlDevice::SetDepth(GlDevice::Depth::Ignore);
    GlDevice::SetFaces(GlDevice::Faces::Both);
    // Two soft edges close the seam between them, but nothing gets darker than one full shadow.
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR);

    device.Use(GlShaders::shadow).Set("shadowArea", Covering(shadows.area));
    square.Bind();
    blobs.Fill(shadows.blobs);
    blobs.FeedInstances({{1, 4, offsetof(ShadowBlob, center)},
                         {2, 4, offsetof(ShadowBlob, halfSize)},
                         {3, 4, offsetof(ShadowBlob, cornerRadius)}},
                        0);
    device.Draw(0, square.IndexCount(), static_cast<int>(shadows.blobs.size()));
}

void GlShadowMap::Supply(GlProgram& program, const RenderFrame& frame) const {
    map.BindAsTexture(textureUnit);

    const Color shade = frame.lighting.shadowColor;
    // It fades out over the quarter unit above each height, and must be gone where the flying casters begin.
    const Vector2 heights(frame.lighting.floorHeight, frame.lighting.flightHeight - 0.25f);
    program.SetTextureUnit("shadowMap", textureUnit);
    program.Set("shadowArea", Covering(frame.shadows.area));
    program.Set("shadowSlant", frame.shadows.slant);
    program.Set("shadowHeights", heights);
    program.Set("shadowLoss", (1.0f - Vector3(shade.r, shade.g, shade.b)) * shade.a);
}

}  // namespace Engine
