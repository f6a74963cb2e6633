#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerEvents.h"

namespace Engine {

/// Lets a control that has no use for a drag hand it to the next drag handler above it.
class DragRelay {
public:
    /// Tells that handler of a press, since the drag that follows may become its own.
    static void Announce(Ref<SceneObject> control, const PointerEventData& event);

    /// Returns whether anything above the control took the drag.
    bool Begin(Ref<SceneObject> control, const PointerEventData& event);
    // These do nothing unless it did.
    void Drag(const PointerEventData& event);
    /// The control also calls this when it is disabled, so that the receiver is not left dragging.
    void End();

private:
    Ref<SceneObject> receiver;
    PointerEventData lastEvent;
};

}  // namespace Engine
