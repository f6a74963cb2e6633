#pragma once

#include <optional>

#include "engine/base/Rect.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// How the things on one canvas appear on the screen, as of the moment it is made.
class CanvasView {
public:
    /// That of the canvas which the object is on; without one, an overlay's.
    static CanvasView Of(Ref<SceneObject> object);

    Vector2 ToScreen(const Matrix4& localToWorld, Vector2 point) const;
    /// The upright box around the rectangle.
    Rect ToScreen(const Matrix4& localToWorld, const Rect& rect) const;
    /// The point of the local plane z = 0 that shows at a screen point, if any does.
    std::optional<Vector2> ToLocal(const Matrix4& localToWorld, Vector2 screenPoint) const;

private:
    /// To screen pixels, before the division by w.
    Matrix4 worldToScreen;
};

}  // namespace Engine
