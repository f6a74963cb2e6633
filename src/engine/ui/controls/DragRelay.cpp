/*
 * Looks for the receiver once, as the drag begins, and sends that same object the rest of the
 * gesture.
 */
#include "engine/ui/controls/DragRelay.h"

#include "engine/ui/Pointer.h"

namespace Engine {

void DragRelay::Announce(Ref<SceneObject> control, const PointerEventData& event) {
    Pointer::Send(Pointer::FindHandler<IDragHandler>(control->Parent()), &IDragHandler::OnDragPossible,
                  event);
}

bool DragRelay::Begin(Ref<SceneObject> control, const PointerEventData& event) {
    // Starts at the parent, as the control may be a drag handler itself.
    receiver = Pointer::FindHandler<IDragHandler>(control->Parent());
    lastEvent = event;
    Pointer::Send(receiver, &IBeginDragHandler::OnBeginDrag, event);
    return static_cast<bool>(receiver);
}

void DragRelay::Drag(const PointerEventData& event) {
    lastEvent = event;
    Pointer::Send(receiver, &IDragHandler::OnDrag, event);
}

void DragRelay::End() {
    lastEvent.delta = {};
    // Cleared before the call, so that a second End sends nothing.
    Pointer::Send(std::exchange(receiver, nullptr), &IEndDragHandler::OnEndDrag, lastEvent);
}

}  // namespace Engine
