#pragma once

#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

/// Turns the player's input into the calls of PointerEvents.h.
namespace Engine::Pointer {

/// Whether a graphic takes the pointer where it is. In a frame with a press or a release this is what the
/// pointer met then, even if a handler has since removed it.
bool IsPointerOverUi();

/// How far the pointer must travel from the press to begin a drag, in screen pixels.
float DragThreshold();

/// For the application's frame.
void Update();

/// The enabled components of the object that implement `Handler`.
template <class Handler>
std::vector<Ref<Handler>> HandlersOn(Ref<SceneObject> object) {
    std::vector<Ref<Handler>> handlers =
        object ? object->GetComponents<Handler>() : std::vector<Ref<Handler>>();
    std::erase_if(handlers, [](Ref<Handler> handler) {
        return !handler.template As<Component>()->IsActiveAndEnabled();
    });
    return handlers;
}

/// The first object from `start` upwards that has such a handler, or none.
template <class Handler>
Ref<SceneObject> FindHandler(Ref<SceneObject> start) {
    while (start && HandlersOn<Handler>(start).empty()) {
        start = start->Parent();
    }
    return start;
}

/// Makes the call on each of the object's handlers. With FindHandler, it lets a handler pass an event on.
template <class Handler>
void Send(Ref<SceneObject> object, void (Handler::*call)(const PointerEventData&),
          const PointerEventData& event) {
    for (const Ref<Handler> handler : HandlersOn<Handler>(object)) {
        if (handler && handler.template As<Component>()->IsActiveAndEnabled()) {
            Guarded([&] { (handler.Get()->*call)(event); });
        }
    }
}

}  // namespace Engine::Pointer
