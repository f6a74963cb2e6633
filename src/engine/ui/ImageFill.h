#pragma once

#include "engine/ui/Image.h"

namespace Engine {

/// The part of an image's rectangle that its fill leaves showing.
class ImageFill {
public:
    ImageFill(const Rect& whole, Image::Fill fill, float amount);

    /// The rectangle as far as a straight fill reaches, but no smaller than `least` along it.
    Rect Shortened(Vector2 least) const;
    /// Adds as much of a rectangle as shows.
    void AddRect(CanvasMesh& mesh, const Rect& rect, const Rect& uv, const CanvasBrush& brush) const;

private:
    void AddSector(CanvasMesh& mesh, const Rect& rect, const Rect& uv, const CanvasBrush& brush,
                   float fromTurn, float toTurn) const;

    Rect whole;
    Image::Fill fill;
    float amount;
};

}  // namespace Engine
