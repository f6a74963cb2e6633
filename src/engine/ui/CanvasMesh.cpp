/*
 * Collects the shapes of a graphic as triangles, grouped into runs by brush.
 */
#include "engine/ui/CanvasMesh.h"

namespace Engine {

void CanvasMesh::AddRect(const Rect& rect, const Rect& uv, const CanvasBrush& brush) {
    if (!rect.IsEmpty()) {
        AddPolygon(Corners(rect, uv), brush);
    }
}

void CanvasMesh::AddPolygon(std::span<const Vertex> corners, const CanvasBrush& brush) {
    if (corners.size() < 3) {
        return;
    }
    // The first polygon seeds the bounds from its own corner, so they do not take in the value
    // left by Clear. This must precede the new run, which ends IsEmpty.
    if (IsEmpty()) {
        bounds = {corners[0].position, corners[0].position};
    }
    // Only the last run is compared, so a brush that returns later gets another run and the order
    // holds.
    if (IsEmpty() || runs.back().brush != brush) {
        runs.push_back({.brush = brush,
                        .firstVertex = static_cast<int>(vertices.size()),
                        .firstIndex = static_cast<int>(indices.size())});
    }

    Run& run = runs.back();
    const uint32_t first = run.vertexCount;
    for (uint32_t i = 2; i < corners.size(); ++i) {
        // A fan around the first corner: four corners after eight vertices in the run give 8, 9,
        // 10 and 8, 10, 11.
        indices.insert(indices.end(), {first, first + i - 1, first + i});
    }
    for (const Vertex& corner : corners) {
        vertices.push_back(corner);
        bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
    }
    run.vertexCount = static_cast<int>(vertices.size()) - run.firstVertex;
    run.indexCount = static_cast<int>(indices.size()) - run.firstIndex;
}

void CanvasMesh::Clear() {
    runs.clear();
    vertices.clear();
    indices.clear();
    bounds = {};
}

std::array<CanvasMesh::Vertex, 4> CanvasMesh::Corners(const Rect& rect, const Rect& uv) {
    return {{{rect.min, uv.min},
             {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}},
             {rect.max, uv.max},
             {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}}}};
}

}  // namespace Engine
