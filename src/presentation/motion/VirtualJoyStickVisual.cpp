/*
 * Shows two images at the press point and the held-back pointer while the shared joystick data
 * reports a drag. OnWake finds the canvas and the images' rect transforms, and OnFrame depends on
 * them and does nothing if one is lacking. Positions arrive in screen pixels and are converted to
 * canvas units before they are placed.
 */
#include "presentation/motion/VirtualJoyStickVisual.h"

#include "engine/content/Type.h"
#include "engine/scene/RectTransform.h"

using namespace Engine;

void VirtualJoyStickVisual::Describe(Type<VirtualJoyStickVisual>& type) {
    type.Field("data", &VirtualJoyStickVisual::data);
    type.Field("mouseDownImage", &VirtualJoyStickVisual::mouseDownImage);
    type.Field("mouseCurrImage", &VirtualJoyStickVisual::mouseCurrImage);
}

// With a scale factor of 2, a point 400 pixels across lies at 200 canvas units. Needs
// parentCanvas, which is set on waking.
Vector3 VirtualJoyStickVisual::ConvertScreenToCanvasSpace(Vector3 screenPos) const {
    return screenPos / parentCanvas->ScaleFactor();
}

void VirtualJoyStickVisual::OnWake() {
    // Inactive parents count too, so the canvas is found even if it is switched off at that
    // moment.
    parentCanvas = GetComponentInParent<Canvas>(Search::IncludeInactive);
    mouseDownRectTransform = mouseDownImage->GetRectTransform();
    mouseCurrRectTransform = mouseCurrImage->GetRectTransform();
    // Anchored at their parent's bottom left, the images are placed in canvas units from the screen's corner
    // when that parent covers the canvas.
    for (const Ref<RectTransform>& image : {mouseDownRectTransform, mouseCurrRectTransform}) {
        image->SetAnchorMin({0, 0});
        image->SetAnchorMax({0, 0});
    }
}

void VirtualJoyStickVisual::OnFrame() {
    // Told once, when it woke, of what it lacks.
    if (!data || !parentCanvas || !mouseDownRectTransform || !mouseCurrRectTransform) {
        return;
    }
    const bool dragging = data->Dragging();
    // Only the image components are switched; their objects stay active.
    mouseDownImage->SetEnabled(dragging);
    mouseCurrImage->SetEnabled(dragging);
    if (dragging) {
        Place(mouseDownRectTransform, ConvertScreenToCanvasSpace(data->MouseDown()));
        // The clamp is applied in pixels before the conversion, so the reach on screen doesn't
        // depend on the canvas scale.
        Place(mouseCurrRectTransform, ConvertScreenToCanvasSpace(data->ClampedCurrentMouse()));
    }
}

// Drops z, as an anchored position has only x and y.
void VirtualJoyStickVisual::Place(const Ref<RectTransform>& image, Vector3 canvasPosition) {
    image->SetAnchoredPosition({canvasPosition.x, canvasPosition.y});
}
