/*
 * Converts between points in a rectangle's local space and screen pixels. Of folds the camera of
 * the object's canvas into one matrix, which both directions then use, so a view does not follow a
 * camera that moves later. Going to the screen ends in a division by w, and coming back solves for
 * the point on the local plane.
 */
#include "engine/ui/CanvasView.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace Engine {
namespace {

/// Keeps what lies behind a perspective camera far off the screen instead of mirrored onto it.
constexpr float smallestW = 1e-6f;

}  // namespace

CanvasView CanvasView::Of(Ref<SceneObject> object) {
    const Ref<Canvas> canvas = object->GetComponentInParent<Canvas>(Search::IncludeInactive);
    const Ref<Camera> camera = canvas ? canvas->ViewCamera() : nullptr;

    CanvasView view;
    if (camera) {
        const Vector2 half = Vector2(camera->PixelSize()) * 0.5f;
        // Stretches -1..1 to the pixel size: on a screen 1000 wide, x = -1, 0 and 1 land on 0, 500
        // and 1000.
        const Matrix4 cubeToScreen({half.x, 0, 0, 0}, {0, half.y, 0, 0}, {0, 0, 1, 0}, {half, 0, 1});
        view.worldToScreen = cubeToScreen * camera->Projection() * camera->WorldToView();
    }
    return view;
}

Vector2 CanvasView::ToScreen(const Matrix4& localToWorld, Vector2 point) const {
    const Vector4 projected = worldToScreen * (localToWorld * Vector4(point, 0, 1));
    return Vector2(projected) / std::max(projected.w, smallestW);
}

Rect CanvasView::ToScreen(const Matrix4& localToWorld, const Rect& rect) const {
    const Vector2 first = ToScreen(localToWorld, rect.min);
    Rect box{first, first};
    // All four corners count, since a rotated rectangle can have its extremes at any of them.
    for (const Vector2& corner :
         {Vector2(rect.min.x, rect.max.y), rect.max, Vector2(rect.max.x, rect.min.y)}) {
        const Vector2 point = ToScreen(localToWorld, corner);
        box = {glm::min(box.min, point), glm::max(box.max, point)};
    }
    return box;
}

std::optional<Vector2> CanvasView::ToLocal(const Matrix4& localToWorld, Vector2 screenPoint) const {
    // Solves origin + x * right + y * up = screenPoint * w, two equations that are linear in x and y.
    const Matrix4 localToScreen = worldToScreen * localToWorld;
    const auto reduced = [&](int column) {
        return Vector2(localToScreen[column]) - screenPoint * localToScreen[column].w;
    };
    const glm::mat2 axes(reduced(0), reduced(1));
    // Fails for zero, tiny, infinite and NaN determinants, as when the plane is seen edge on or is
    // scaled to nothing.
    if (!std::isnormal(glm::determinant(axes))) {
        return std::nullopt;
    }

    const Vector2 local = glm::inverse(axes) * -reduced(3);
    // A point behind the camera solves the equations as well, but with a negative w.
    const bool isInFront = (localToScreen * Vector4(local, 0, 1)).w > 0;
    return isInFront ? std::optional(local) : std::nullopt;
}

}  // namespace Engine
