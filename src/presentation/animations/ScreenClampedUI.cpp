/*
 * Recomputes the element's place each late frame from the position stored on waking, then clamps
 * its pivot in screen pixels and converts it back.
 */
#include "presentation/animations/ScreenClampedUI.h"

#include <algorithm>

#include "engine/content/Type.h"
#include "engine/render/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/ScreenSpace.h"

using namespace Engine;

void ScreenClampedUI::Describe(Type<ScreenClampedUI>& type) {
    type.Field("clampTop", &ScreenClampedUI::clampTop);
    type.Field("clampBottom", &ScreenClampedUI::clampBottom);
    type.Field("clampLeft", &ScreenClampedUI::clampLeft);
    type.Field("clampRight", &ScreenClampedUI::clampRight);
}

void ScreenClampedUI::OnWake() {
    localPos = GetTransform()->LocalPosition();
}

void ScreenClampedUI::OnLateFrame() {
    // Undoes the last frame's clamping, so the element returns to its place once that is on the
    // screen again. Local moves made by other code after waking are overwritten as well.
    GetTransform()->SetLocalPosition(localPos);
    const Ref<RectTransform> rect = GetRectTransform();
    if (!rect) {
        return;
    }

    // Local zero is the pivot, so the element's edges may still reach past the screen.
    const Vector2 pivot = ScreenSpace::FromLocal(rect, Vector2(0));
    const Vector2 clamped = Clamp(pivot);
    if (clamped == pivot) {
        return;
    }
    // The same point in the element's own plane, so that its depth stays as it is.
    if (const std::optional<Vector2> local = ScreenSpace::ToLocal(rect, clamped)) {
        rect->SetPosition(rect->TransformPoint(Vector3(*local, 0)));
    }
}

// On a screen 1080 wide with clampRight on, x = 1100 becomes 1080; with it off, 1100 is kept.
Vector2 ScreenClampedUI::Clamp(Vector2 point) const {
    const Vector2 screen = Screen::Size();
    if (clampLeft) {
        point.x = std::max(point.x, 0.0f);
    }
    if (clampRight) {
        point.x = std::min(point.x, screen.x);
    }
    if (clampBottom) {
        point.y = std::max(point.y, 0.0f);
    }
    if (clampTop) {
        point.y = std::min(point.y, screen.y);
    }
    return point;
}
