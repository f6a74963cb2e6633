/*
 * Samples the pointer each frame into the press point, current point and drag flag that the shared
 * data reads through the Source interface.
 */
#include "presentation/motion/VirtualJoyStick.h"

#include "engine/content/Type.h"
#include "engine/input/Input.h"

using namespace Engine;

void VirtualJoyStick::Describe(Type<VirtualJoyStick>& type) {
    type.Field("data", &VirtualJoyStick::data);
}

void VirtualJoyStick::OnWake() {
    if (data) {
        data->SetSource(this);
    }
}

void VirtualJoyStick::OnFrame() {
    current = Vector3(Input::PointerPosition(), 0);
    if (Input::WasPointerPressed()) {
        dragging = true;
        mouseDown = current;
    }
    // Checked after the press, so a press and release within one frame end with no drag.
    if (Input::WasPointerReleased()) {
        dragging = false;
    }
    // With a DragSize of 200, a press at x 100 and the pointer at x 350 are 250 apart, so the
    // press point moves to x 150. This also runs between drags, where the next press overwrites
    // the point.
    if (data && data->MouseDownFollow() && glm::distance(mouseDown, current) > data->DragSize()) {
        // The press point is dragged along behind the pointer, so turning back answers at once.
        mouseDown = current - glm::normalize(current - mouseDown) * data->DragSize();
    }
}
