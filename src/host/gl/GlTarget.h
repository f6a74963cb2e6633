#pragma once

#include "engine/render/Bitmap.h"
#include "host/gl/GlObject.h"

namespace Engine {

/// Colour, depth and stencil to draw into, off the screen.
class GlTarget {
public:
    /// With `samples` 0, one for each pixel.
    GlTarget(Vector2Int size, int samples);

    Vector2Int Size() const { return size; }
    void DrawInto() const;

    /// Not with several samples.
    void BindAsTexture(int unit) const;
    /// Copies the colour into the framebuffer that is being drawn into.
    void CopyTo(Vector2Int corner) const;
    /// Waits for the drawing to end. The picture is opaque.
    Bitmap Read() const;

private:
    Vector2Int size;
    GlObject framebuffer{GlObject::Kind::Framebuffer};
    GlObject color;  ///< A texture, or with several samples a renderbuffer.
    GlObject depthAndStencil{GlObject::Kind::Renderbuffer};
};

}  // namespace Engine
