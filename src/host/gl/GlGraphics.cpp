#include "host/gl/GlGraphics.h"

#include <GLES3/gl3.h>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/base/Log.h"

namespace Engine {
namespace {

constexpr Color barColor{0.07f, 0.13f, 0.29f, 1};
/// Dragging the window's edge should not rasterise every picture on every frame.
constexpr float toleratedRescaling = 0.1f;

Matrix4 PixelsToClip(Vector2 size) {
    Matrix4 matrix = glm::ortho(0.0f, size.x, 0.0f, size.y);
    matrix[2].z = 0;
    return matrix;
}

}  // namespace

GlGraphics::GlGraphics() {
    glDisable(GL_DITHER);
}

RenderStats GlGraphics::Draw(const RenderFrame& frame) {
    device.textures.Sweep();
    device.meshes.Sweep();
    Resize(frame);
    world.Prepare(frame);

    const bool ms = getenv("MS");
    (ms ? scene : picture)->DrawInto();
    GlDevice::Clear(frame.clearColor.WithAlpha(1));
    for (const CameraPass& pass : frame.cameras) {
        world.Draw(frame, pass);
    }

    picture->DrawInto();
    if (ms) scene->CopyTo({0, 0});
    GlDevice::ClearDepthAndStencil();
    for (const CanvasDrawList* canvas : frame.overlays) {
        canvases.Draw(frame, *canvas, PixelsToClip(frame.size));
    }

    if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
        Log::Error("The graphics driver reported error {:#x}", error);
    }
    return device.TakeStats();
}

void GlGraphics::Resize(const RenderFrame& frame) {
    if (!picture || picture->Size() != frame.size) {
        scene.emplace(frame.size, 4);
        picture.emplace(frame.size, 0);
    }
    if (std::abs(frame.referenceScale - rasterScale) > rasterScale * toleratedRescaling) {
        rasterScale = frame.referenceScale;
        device.textures.ForgetScalable();
    }
}

void GlGraphics::Present(Vector2Int corner) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    GlDevice::Clear(barColor);
    if (picture) {
        picture->CopyTo(corner);
    }
}

Bitmap GlGraphics::ReadPixels() const {
    return picture ? picture->Read() : Bitmap();
}

void GlGraphics::Wait() {
    glFinish();
}

}  // namespace Engine
