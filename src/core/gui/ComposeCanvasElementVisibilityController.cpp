/*
 * Fans each show or hide call out to the controllers found on a list of objects. The first such
 * call, or the first request for an event, prunes the list and caches what it finds. Later calls
 * reuse the cache, so an object listed afterwards is not picked up.
 */
#include "core/gui/ComposeCanvasElementVisibilityController.h"

#include "engine/content/Type.h"

using namespace Engine;
using VantorGames::IUIVisibilityController;

void ComposeCanvasElementVisibilityController::Describe(
    Type<ComposeCanvasElementVisibilityController>& type) {
    type.Field("visibilityControllers", &ComposeCanvasElementVisibilityController::visibilityControllers);
    DescribeVisibility(type);
}

auto ComposeCanvasElementVisibilityController::UiVisibilityControllers() -> const Controllers& {
    if (!cachedControllers) {
        // Must run before the loop, which dereferences every listed object without a check.
        Validate();
        Controllers& found = cachedControllers.emplace();
        for (const Ref<SceneObject> listed : visibilityControllers) {
            std::ranges::copy(listed->GetComponents<IUIVisibilityController>(), std::back_inserter(found));
        }
        // This component may sit on a listed object and so find itself. Left in, it would make
        // Forward call itself without end.
        std::erase(found, Ref<IUIVisibilityController>(this));
    }
    return *cachedControllers;
}

void ComposeCanvasElementVisibilityController::Validate() {
    std::erase_if(visibilityControllers, [](Ref<SceneObject> listed) {
        return !listed || !listed->GetComponent<IUIVisibilityController>();
    });
}

void ComposeCanvasElementVisibilityController::Forward(void (IUIVisibilityController::*operation)()) {
    for (const Ref<IUIVisibilityController> controller : UiVisibilityControllers()) {
        // The cache can outlast a controller, so one that is gone is skipped.
        if (controller) {
            (*controller.*operation)();
        }
    }
}

Ref<IUIVisibilityController> ComposeCanvasElementVisibilityController::First() {
    const Controllers& controllers = UiVisibilityControllers();
    return controllers.empty() ? nullptr : controllers.front();
}
