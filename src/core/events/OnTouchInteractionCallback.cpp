/*
 * Relays six pointer callbacks, each to a pair of lists. The engine calls a handler, which hands
 * the same event data first to the list bound in content and then to the one filled by code.
 * Nothing is stored or filtered between the calls, so what counts as a click or a drag is decided
 * before they arrive here.
 */
#include "core/events/OnTouchInteractionCallback.h"

#include "engine/content/Type.h"

using namespace Engine;

namespace Quenloft::Events {

void OnTouchInteractionCallback::Describe(Type<OnTouchInteractionCallback>& type) {
    // Only the lists bound in content are described; the public callbacks must be filled at run
    // time.
    type.Field("onPointerDownEvent", &OnTouchInteractionCallback::onPointerDownEvent);
    type.Field("onPointerUpEvent", &OnTouchInteractionCallback::onPointerUpEvent);
    type.Field("onPointerClickEvent", &OnTouchInteractionCallback::onPointerClickEvent);
    type.Field("onBeginDragEvent", &OnTouchInteractionCallback::onBeginDragEvent);
    type.Field("onDragEvent", &OnTouchInteractionCallback::onDragEvent);
    type.Field("onEndDragEvent", &OnTouchInteractionCallback::onEndDragEvent);
}

void OnTouchInteractionCallback::OnPointerDown(const PointerEventData& event) {
    onPointerDownEvent.Invoke(event);
    onPointerDown.Invoke(event);
}

void OnTouchInteractionCallback::OnPointerUp(const PointerEventData& event) {
    onPointerUpEvent.Invoke(event);
    onPointerUp.Invoke(event);
}

void OnTouchInteractionCallback::OnPointerClick(const PointerEventData& event) {
    onPointerClickEvent.Invoke(event);
    onPointerClick.Invoke(event);
}

void OnTouchInteractionCallback::OnBeginDrag(const PointerEventData& event) {
    onBeginDragEvent.Invoke(event);
    onBeginDrag.Invoke(event);
}

void OnTouchInteractionCallback::OnDrag(const PointerEventData& event) {
    onDragEvent.Invoke(event);
    onDrag.Invoke(event);
}

void OnTouchInteractionCallback::OnEndDrag(const PointerEventData& event) {
    // Bound calls come first here as in the other five handlers, so code that reacts to the end of
    // a drag runs after them.
    onEndDragEvent.Invoke(event);
    onEndDrag.Invoke(event);
}

}  // namespace Quenloft::Events
