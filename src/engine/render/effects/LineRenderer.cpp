/*
 * Turns a row of points into quads that face the camera. Bounds and drawing both start from
 * WorldPoints, which brings the points into the world and drops repeats. Submit then widens each
 * point sideways with ToEdge and hands four corners per piece to SubmitQuads. The ribbon is built
 * anew for each view, because its edges depend on where the camera is.
 */
#include "engine/render/effects/LineRenderer.h"

#include <algorithm>

#include "engine/content/Type.h"
#include "engine/render/Material.h"
#include "engine/render/effects/Quads.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

/// From a point to the ribbon's edge, for a width of 2. It grows in a corner so that the ribbon does not
/// narrow there, but to no more than double.
Vector3 ToEdge(Vector3 before, Vector3 point, Vector3 after, const RenderView& view) {
    const Vector3 sight = view.isOrthographic ? view.forward : Normalized(point - view.position);
    const Vector3 arriving = Normalized(glm::cross(sight, point - before));
    const Vector3 leaving = Normalized(glm::cross(sight, after - point));
    const Vector3 between = Normalized(arriving + leaving);
    // On a straight run both dot products are 1 and the edge is 1 away. At a right-angled turn
    // they are 0.71, which gives 1.41. The floor of 0.5 is what stops a sharp turn at 2.
    return between / std::max({glm::dot(between, arriving), glm::dot(between, leaving), 0.5f});
}

}  // namespace

void LineRenderer::Describe(Type<LineRenderer>& type) {
    type.Base<Renderer>();
    type.Field("positions", &LineRenderer::positions);
    type.Field("loop", &LineRenderer::isLoop);
    type.Field("worldSpace", &LineRenderer::usesWorldSpace);
    type.Field("width", &LineRenderer::width);
    type.Field("color", &LineRenderer::color);
}

Bounds LineRenderer::GetBounds() const {
    const std::vector<Vector3> points = WorldPoints();
    if (points.empty()) {
        return {};
    }

    Vector3 low = points.front();
    Vector3 high = low;
    for (const Vector3& point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    // Half the width, doubled at the sharpest corner, reaches one whole width from the line.
    return {(low + high) / 2.0f, (high - low) / 2.0f + width};
}

void LineRenderer::Submit(const RenderView& view, DrawQueue& queue) const {
    const std::vector<Vector3> points = WorldPoints();
    const int count = points.size();
    if (count < 2) {
        return;
    }

    const int pieces = isLoop ? count : count - 1;
    // A loop wraps round, with count added first because -1 % count is negative. An open line
    // repeats its end point instead.
    const auto pointAt = [&](int index) {
        return points[isLoop ? (index + count) % count : std::clamp(index, 0, count - 1)];
    };
    const auto edgeAt = [&](int index, float side) {
        const Vector3 toEdge = ToEdge(pointAt(index - 1), pointAt(index), pointAt(index + 1), view);
        // Uses the index before it wraps, so the end of a loop gets 1 and not the 0 of the point
        // it shares.
        const float along = static_cast<float>(index) / pieces;
        return LooseVertex{
            pointAt(index) + toEdge * (side - 0.5f) * width, {along, side}, color.Evaluate(along)};
    };

    std::vector<LooseVertex> corners;
    for (int piece = 0; piece < pieces; ++piece) {
        corners.insert(corners.end(),
                       {edgeAt(piece, 0), edgeAt(piece, 1), edgeAt(piece + 1, 1), edgeAt(piece + 1, 0)});
    }
    SubmitQuads(corners, SharedMaterial(), queue);
}

std::vector<Vector3> LineRenderer::WorldPoints() const {
    const auto areSame = [](Vector3 a, Vector3 b) { return SquaredLength(a - b) < 1e-10f; };

    std::vector<Vector3> points;
    for (const Vector3& position : positions) {
        const Vector3 point = usesWorldSpace ? position : GetTransform()->TransformPoint(position);
        if (points.empty() || !areSame(points.back(), point)) {
            points.push_back(point);
        }
    }
    // Submit adds the closing piece of a loop itself, so a last point that equals the first would
    // make a piece without length.
    if (isLoop && points.size() > 1 && areSame(points.front(), points.back())) {
        points.pop_back();
    }
    return points;
}

}  // namespace Engine
