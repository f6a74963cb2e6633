#pragma once

#include <optional>

#include "host/gl/GlSmoother.h"
#include "host/gl/GlWorldPainter.h"

namespace Engine {

/// The OpenGL ES 3.0 back end. It needs a current context from its construction to its destruction, and may
/// serve one application after another. It draws off the screen, at the Screen's size: the window needs no
/// depth, stencil or multisampling of its own.
class GlGraphics : public IGraphics {
public:
    /// Of the bars beside the picture.
    static constexpr Color barColor{0.07f, 0.13f, 0.29f, 1};

    /// By default, with the anti-aliasing that suits the driver.
    explicit GlGraphics(std::optional<AntiAliasing> antiAliasing = {});

    RenderStats Draw(const RenderFrame& frame) override;

    /// Copies the last frame into the window, its bottom left at `corner`, with bars where it does not reach.
    /// Swap afterwards.
    void Present(Vector2Int corner);

    /// The last frame; empty before the first.
    Bitmap ReadPixels() const;
    /// Returns when all that was drawn is done, for timing.
    static void Wait();
    /// How many textures and meshes have a copy on the graphics card.
    int CopyCount() const { return device.textures.Count() + device.meshes.Count(); }

private:
    void Resize(const RenderFrame& frame);
    void DrawCameras(const RenderFrame& frame);

    GlDevice device;
    GlCanvasPainter canvases{device};
    GlWorldPainter world{device, canvases};
    GlSmoother smoother;

    std::optional<GlTarget> picture;
    float rasterScale = 0;  ///< The reference scale that scalable pictures were last rasterised for.
};

}  // namespace Engine
