/*
 * Looks up the canvas view of the rectangle's object for each conversion and gives it the
 * rectangle's local-to-world transform.
 */
#include "engine/ui/ScreenSpace.h"

#include "engine/ui/CanvasView.h"

namespace Engine::ScreenSpace {

std::optional<Vector2> ToLocal(Ref<RectTransform> rect, Vector2 screenPoint) {
    return CanvasView::Of(rect->GetObject()).ToLocal(rect->LocalToWorld(), screenPoint);
}

Vector2 FromLocal(Ref<RectTransform> rect, Vector2 localPoint) {
    return CanvasView::Of(rect->GetObject()).ToScreen(rect->LocalToWorld(), localPoint);
}

bool Contains(Ref<RectTransform> rect, Vector2 screenPoint) {
    const std::optional<Vector2> local = ToLocal(rect, screenPoint);
    // A rectangle that yields no local point, such as one seen edge on, contains nothing.
    return local && rect->GetRect().Contains(*local);
}

Rect RectOf(Ref<RectTransform> rect) {
    return CanvasView::Of(rect->GetObject()).ToScreen(rect->LocalToWorld(), rect->GetRect());
}

}  // namespace Engine::ScreenSpace
