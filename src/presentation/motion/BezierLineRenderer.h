#pragma once

#include <algorithm>

#include "engine/render/effects/LineRenderer.h"
#include "presentation/motion/Bezier.h"

namespace VantorGames {

/// Shows the spline on its object through the line renderer there, each segment as a row of straight
/// pieces, in the spline's own space. It draws the line when it starts, and again every frame while
/// `autoUpdate` is set.
class BezierLineRenderer : public Engine::Component {
public:
    static void Describe(Engine::Type<BezierLineRenderer>& type);

    /// The pieces to a segment, at least 1.
    int SegmentCount() const { return std::max(segmentCount, 1); }

    /// Each segment gives SegmentCount() + 1 positions, its ends included, so a segment's last position
    /// repeats the next one's first. The line loops as the spline does.
    void Rebuild();

protected:
    void OnStart() override;

private:
    void OnLateFrame() override;

    Engine::Ref<Bezier> BezierOf();
    Engine::Ref<Engine::LineRenderer> LineRendererOf();

    int segmentCount = 20;
    bool autoUpdate = false;
    Engine::Ref<Bezier> _bezier;                      ///< Found on its object when not given.
    Engine::Ref<Engine::LineRenderer> _lineRenderer;  ///< Found on its object when not given.
};

}  // namespace VantorGames
