/*
 * Cuts rectangles down to the part of an image that its fill shows. Straight fills intersect with
 * a shortened rectangle; radial ones clip the corners against two lines through the centre of the
 * whole image. Since each cell of a sliced image is measured against that same whole, the cells
 * join into one continuous fill.
 */
#include "engine/ui/ImageFill.h"

#include <cmath>
#include <numbers>

#include "engine/base/Numbers.h"

namespace Engine {
namespace {

using Fill = Image::Fill;
using Polygon = std::vector<CanvasMesh::Vertex>;

/// The part of a convex polygon on that side of the line through `origin` to which `inward` points.
Polygon Cut(const Polygon& polygon, Vector2 origin, Vector2 inward) {
    Polygon kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const CanvasMesh::Vertex& from = polygon[i];
        const CanvasMesh::Vertex& to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = glm::dot(from.position - origin, inward);
        const float toDepth = glm::dot(to.position - origin, inward);

        // A corner on the line itself is kept here and adds no crossing below, so it does not
        // appear twice.
        if (fromDepth >= 0) {
            kept.push_back(from);
        }
        if (fromDepth * toDepth < 0) {
            // The share of the way to the next corner at which the depth is zero: depths of 3 and
            // -1 give 0.75. The uv is blended by the same share, so the picture is cut and not
            // squeezed.
            const float crossing = fromDepth / (fromDepth - toDepth);
            kept.push_back({Lerp(from.position, to.position, crossing), Lerp(from.uv, to.uv, crossing)});
        }
    }
    return kept;
}

}  // namespace

// A full amount counts as no fill, which spares a radial image the cutting into sectors.
ImageFill::ImageFill(const Rect& whole, Fill fill, float amount)
    : whole(whole), fill(amount >= 1 ? Fill::None : fill), amount(Clamp01(amount)) {}

Rect ImageFill::Shortened(Vector2 least) const {
    // A width of 200 at an amount of 0.25 gives 50, or `least` if that is more. Radial fills and
    // None ignore this and return the whole.
    const Vector2 size = glm::max(whole.Size() * amount, least);
    Rect part = whole;
    if (fill == Fill::FromLeft) {
        part.max.x = whole.min.x + size.x;
    } else if (fill == Fill::FromRight) {
        part.min.x = whole.max.x - size.x;
    } else if (fill == Fill::FromBottom) {
        part.max.y = whole.min.y + size.y;
    } else if (fill == Fill::FromTop) {
        part.min.y = whole.max.y - size.y;
    }
    return part;
}

void ImageFill::AddRect(CanvasMesh& mesh, const Rect& rect, const Rect& uv, const CanvasBrush& brush) const {
    const Rect part = rect.Intersection(Shortened(Vector2(0)));
    if (part.IsEmpty()) {
        return;
    }

    if (fill == Fill::Clockwise || fill == Fill::CounterClockwise) {
        // In halves, since a sector of more than half a turn is not convex.
        AddSector(mesh, rect, uv, brush, 0, std::min(amount, 0.5f));
        // An amount of 0.75 adds 0 to 0.5 and then 0.5 to 0.75. Up to 0.5 this second sector ends
        // no later than it starts, and AddSector skips it.
        AddSector(mesh, rect, uv, brush, 0.5f, amount);
    } else {
        const auto uvAt = [&](Vector2 point) {
            // Measured against the uncut rectangle, so that the remaining part keeps its place in
            // the texture.
            return glm::mix(uv.min, uv.max, (point - rect.min) / rect.Size());
        };
        mesh.AddRect(part, {uvAt(part.min), uvAt(part.max)}, brush);
    }
}

void ImageFill::AddSector(CanvasMesh& mesh, const Rect& rect, const Rect& uv, const CanvasBrush& brush,
                          float fromTurn, float toTurn) const {
    if (toTurn <= fromTurn) {
        return;
    }

    // The way in which the hand moves at that turn. The dial is stretched with the rectangle.
    const auto onward = [this](float turn) {
        const float angle = 2 * std::numbers::pi_v<float> * turn;
        const float side = fill == Fill::Clockwise ? 1 : -1;
        // Clockwise, turn 0 gives a vector to the right and a quarter turn one straight down.
        // Dividing by the size keeps it square to the stretched dial: at an eighth of a turn the
        // hand meets the corner, whatever the proportions.
        return Vector2(side * std::cos(angle), -std::sin(angle)) / whole.Size();
    };
    const auto corners = CanvasMesh::Corners(rect, uv);
    const Polygon pastStart = Cut({corners.begin(), corners.end()}, whole.Center(), onward(fromTurn));
    // Negated to keep what the hand has already passed at the end. The two half planes meet in the
    // sector only up to half a turn.
    mesh.AddPolygon(Cut(pastStart, whole.Center(), -onward(toTurn)), brush);
}

}  // namespace Engine
