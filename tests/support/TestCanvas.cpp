/*
 * Spawns one canvas at construction and hangs each shown object under it.
 */
#include "support/TestCanvas.h"

#include "engine/ui/ScreenSpace.h"

using namespace Engine;

TestCanvas::TestCanvas() {
    canvas = Spawn("{rect: stretch, components: [Canvas, CanvasScaler, GraphicRaycaster]}");
}

Ref<SceneObject> TestCanvas::Show(std::string_view yaml) {
    const Ref<SceneObject> object = Spawn(yaml);
    object->SetParent(canvas, Keep::LocalPlacement);
    // Gives the object one frame on the canvas before the test touches it.
    Step();
    return object;
}

Vector2 TestCanvas::At(float x, float y) const {
    return ScreenSpace::FromLocal(canvas->GetRectTransform(), {x, y});
}
