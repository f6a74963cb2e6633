/*
 * Samples every segment of the spline at even steps of its parameter and hands the points to the
 * line renderer. Rebuild does all the work, whether at the start, in a late frame or as an
 * operation. The two components are looked up on first use and then kept.
 */
#include "presentation/motion/BezierLineRenderer.h"

#include "engine/content/Type.h"

using namespace Engine;

namespace VantorGames {

void BezierLineRenderer::Describe(Type<BezierLineRenderer>& type) {
    type.Field("segmentCount", &BezierLineRenderer::segmentCount);
    type.Field("autoUpdate", &BezierLineRenderer::autoUpdate);
    type.Field("bezier", &BezierLineRenderer::_bezier);
    type.Field("lineRenderer", &BezierLineRenderer::_lineRenderer);
    type.Operation("Rebuild", &BezierLineRenderer::Rebuild);
}

void BezierLineRenderer::Rebuild() {
    const Ref<Bezier> bezier = BezierOf();
    const int pieces = SegmentCount();
    std::vector<Vector3> positions;
    // Three segments of 20 pieces take 3 * 21 = 63 positions.
    positions.reserve(static_cast<size_t>(bezier->SegmentCount()) * static_cast<size_t>(pieces + 1));
    for (int i = 0; i < bezier->SegmentCount(); ++i) {
        for (int k = 0; k <= pieces; ++k) {
            Matrix4 frame;
            bezier->LocalEvaluate(i, static_cast<float>(k) / static_cast<float>(pieces), frame);
            // The frame's last column is the curve's point; the rotation goes unused.
            positions.emplace_back(frame[3]);
        }
    }

    const Ref<LineRenderer> line = LineRendererOf();
    line->SetLoop(bezier->IsLoop());
    // The points are in the spline's space; read as world positions, they would not follow the
    // object when it moves.
    line->SetUseWorldSpace(false);
    line->SetPositions(std::move(positions));
}

void BezierLineRenderer::OnStart() {
    Rebuild();
}

void BezierLineRenderer::OnLateFrame() {
    if (autoUpdate) {
        Rebuild();
    }
}

Ref<Bezier> BezierLineRenderer::BezierOf() {
    if (!_bezier) {
        _bezier = GetComponent<Bezier>();
    }
    return _bezier;
}

Ref<LineRenderer> BezierLineRenderer::LineRendererOf() {
    if (!_lineRenderer) {
        _lineRenderer = GetComponent<LineRenderer>();
    }
    return _lineRenderer;
}

}  // namespace VantorGames
