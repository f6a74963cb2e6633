#pragma once

#include "engine/render/effects/LineRenderer.h"
#include "presentation/motion/PolyPath.h"

namespace VantorGames {

/// Shows the path on its object through the line renderer there, in the path's own space. It draws the
/// line when it starts, and again every frame while `autoUpdate` is set.
class PolyPathLineRenderer : public Engine::Component {
public:
    static void Describe(Engine::Type<PolyPathLineRenderer>& type);

    /// One position for each point of the path. The line's loop flag is left as it is.
    void Rebuild();

protected:
    void OnStart() override;

private:
    void OnLateFrame() override;

    Engine::Ref<PolyPath> PolyPathOf();
    Engine::Ref<Engine::LineRenderer> LineRendererOf();

    bool autoUpdate = false;
    Engine::Ref<PolyPath> _polyPath;                  ///< Found on its object when not given.
    Engine::Ref<Engine::LineRenderer> _lineRenderer;  ///< Found on its object when not given.
};

}  // namespace VantorGames
