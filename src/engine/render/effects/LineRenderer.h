#pragma once

#include <vector>

#include "engine/base/Gradient.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// A ribbon through a row of points, which always faces the camera.
class LineRenderer : public Renderer {
public:
    static void Describe(Type<LineRenderer>& type);

    const std::vector<Vector3>& Positions() const { return positions; }
    void SetPositions(std::vector<Vector3> value) { positions = std::move(value); }

    /// Whether the last point is joined to the first.
    bool IsLoop() const { return isLoop; }
    void SetLoop(bool value) { isLoop = value; }
    /// When false, the points are in its object's space.
    bool UsesWorldSpace() const { return usesWorldSpace; }
    void SetUseWorldSpace(bool value) { usesWorldSpace = value; }

    Bounds GetBounds() const override;
    void Submit(const RenderView& view, DrawQueue& queue) const override;

private:
    /// Without repeats, which have no direction.
    std::vector<Vector3> WorldPoints() const;

    std::vector<Vector3> positions;
    bool isLoop = false;
    bool usesWorldSpace = true;
    float width = 0.1f;  ///< World units.
    Gradient color;      ///< From the first point, at 0, to the last, at 1.
};

}  // namespace Engine
