/*
 * Copies the points of a path into a line renderer. Rebuild does the whole copy, once from OnStart
 * and then from OnLateFrame while autoUpdate is set. Both components are looked up on first use
 * and kept.
 */
#include "presentation/motion/PolyPathLineRenderer.h"

#include "engine/content/Type.h"

using namespace Engine;

namespace VantorGames {

void PolyPathLineRenderer::Describe(Type<PolyPathLineRenderer>& type) {
    type.Field("autoUpdate", &PolyPathLineRenderer::autoUpdate);
    type.Field("polyPath", &PolyPathLineRenderer::_polyPath);
    type.Field("lineRenderer", &PolyPathLineRenderer::_lineRenderer);
    type.Operation("Rebuild", &PolyPathLineRenderer::Rebuild);
}

void PolyPathLineRenderer::Rebuild() {
    std::vector<Vector3> positions;
    for (const PolyPath::Point& point : PolyPathOf()->Points()) {
        positions.push_back(point.position);
    }

    const Ref<LineRenderer> line = LineRendererOf();
    // The copied positions are in the path's own space; read as world positions they would ignore
    // where the line's object stands.
    line->SetUseWorldSpace(false);
    line->SetPositions(std::move(positions));
}

void PolyPathLineRenderer::OnStart() {
    Rebuild();
}

// With autoUpdate off, a later change of the points shows only after another call to Rebuild.
void PolyPathLineRenderer::OnLateFrame() {
    if (autoUpdate) {
        Rebuild();
    }
}

Ref<PolyPath> PolyPathLineRenderer::PolyPathOf() {
    // A reference given in content wins. An empty one is searched for again on each call until a
    // component is found.
    if (!_polyPath) {
        _polyPath = GetComponent<PolyPath>();
    }
    return _polyPath;
}

Ref<LineRenderer> PolyPathLineRenderer::LineRendererOf() {
    if (!_lineRenderer) {
        _lineRenderer = GetComponent<LineRenderer>();
    }
    return _lineRenderer;
}

}  // namespace VantorGames
