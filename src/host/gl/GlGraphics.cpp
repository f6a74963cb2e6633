/*
 * Renders a frame into an off-screen picture, which Present copies to the window and ReadPixels
 * reads back. Draw sweeps the asset copies and fits the picture to the frame before anything is
 * drawn, then draws the cameras in order with their canvases, and the overlays last.
 */
#include "host/gl/GlGraphics.h"

#include <algorithm>

#include <GLES3/gl3.h>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/base/Log.h"
#include "host/gl/GlDriver.h"

namespace Engine {
namespace {

/// Dragging the window's edge should not rasterise every picture on every frame.
constexpr float toleratedRescaling = 0.1f;

/// Flattens depth, so that neither clipping plane cuts a canvas that is simply drawn on top.
Matrix4 WithoutDepth(Matrix4 worldToClip) {
    // With z at 0, every point with a positive w lies between the clipping planes.
    for (int column = 0; column < 4; ++column) {
        worldToClip[column].z = 0;
    }
    return worldToClip;
}

Matrix4 PixelsToClip(Vector2 size) {
    return WithoutDepth(glm::ortho(0.0f, size.x, 0.0f, size.y));
}

bool ShowsWorld(const CameraPass& pass) {
    return !pass.opaque.empty() || !pass.blended.empty();
}

}  // namespace

GlGraphics::GlGraphics(std::optional<AntiAliasing> antiAliasing)
    : smoother(device, antiAliasing.value_or(BestAntiAliasing())) {
    GlDriver::KeepLoaded();
    glDisable(GL_DITHER);
}

RenderStats GlGraphics::Draw(const RenderFrame& frame) {
    device.textures.Sweep();
    device.meshes.Sweep();
    Resize(frame);
    world.Prepare(frame);

    DrawCameras(frame);
    for (const CanvasDrawList* canvas : frame.overlays) {
        canvases.Draw(frame, *canvas, PixelsToClip(frame.size));
    }

    // Errors are asked for once a frame, so a message does not tell which call caused it.
    if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
        Log::Error("The graphics driver reported error {:#x}", error);
    }
    return device.TakeStats();
}

/// Edges are smoothed once, after the last of the world. The canvases that follow are smooth already.
void GlGraphics::DrawCameras(const RenderFrame& frame) {
    auto worldsLeft = std::ranges::count_if(frame.cameras, ShowsWorld);
    picture->DrawInto();
    GlDevice::ClearDepthAndStencil();
    if (worldsLeft > 0) {
        smoother.Begin(frame.size);
    }
    // Cleared only after Begin, so the colour reaches the target that the first pass draws into.
    GlDevice::Clear(frame.clearColor.WithAlpha(1));

    for (const CameraPass& pass : frame.cameras) {
        if (ShowsWorld(pass)) {
            world.Draw(frame, pass);
            // The count finds the last pass with a world. If only the first two of three passes
            // show one, smoothing ends after the second's world and before its canvases.
            if (--worldsLeft == 0) {
                smoother.End(*picture);
            }
        }
        for (const CanvasDrawList* canvas : pass.canvases) {
            canvases.Draw(frame, *canvas, WithoutDepth(pass.lens.projection * pass.lens.worldToView));
        }
    }
}

void GlGraphics::Resize(const RenderFrame& frame) {
    if (!picture || picture->Size() != frame.size) {
        picture.emplace(frame.size, 0);
    }
    // Compared with the scale last adopted, so small steps add up: from 1, a change to 1.05 is
    // ignored, but a further one to 1.12 is not.
    if (std::abs(frame.referenceScale - rasterScale) > rasterScale * toleratedRescaling) {
        rasterScale = frame.referenceScale;
        device.textures.ForgetScalable();
    }
}

void GlGraphics::Present(Vector2Int corner) {
    // Framebuffer 0 is the window. The whole of it takes the bar colour first, which stays visible
    // wherever the picture does not reach.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    GlDevice::Clear(barColor);
    if (picture) {
        picture->CopyTo(corner);
    }
}

// Before the first Draw there is no picture, and the bitmap is empty.
Bitmap GlGraphics::ReadPixels() const {
    return picture ? picture->Read() : Bitmap();
}

// glFinish returns only when the driver has completed all earlier commands.
void GlGraphics::Wait() {
    glFinish();
}

}  // namespace Engine
