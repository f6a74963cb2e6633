#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace Engine {

class Canvas;
class CanvasGroup;
class Graphic;
class GraphicRaycaster;
class Mask;
class RectMask;

/// The components of one object that drawing and ray casts care about. Each enters itself when it wakes, so
/// that a walk over a canvas need not search for them; a destroyed one reads as none.
struct CanvasParts {
    static const CanvasParts& Of(Ref<SceneObject> object);
    static CanvasParts& Edit(Ref<SceneObject> object);

    Ref<Canvas> canvas;
    Ref<GraphicRaycaster> raycaster;
    Ref<CanvasGroup> group;
    Ref<Mask> mask;
    Ref<RectMask> rectMask;
    std::vector<Ref<Graphic>> graphics;
};

/// The component while it is in force, else null. For use on the spot.
template <class T>
T* IfEnabled(Ref<T> component) {
    T* found = component.Get();
    return found && found->IsActiveAndEnabled() ? found : nullptr;
}

}  // namespace Engine
