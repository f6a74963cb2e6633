/*
 * On waking, enters itself in its object's CanvasParts, replacing any raycaster entered there
 * before.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/content/Type.h"
#include "engine/ui/CanvasParts.h"

namespace Engine {

void GraphicRaycaster::Describe(Type<GraphicRaycaster>& type) {
    type.ExecutionOrder(engineOrder);
}

void GraphicRaycaster::OnWake() {
    CanvasParts::Edit(GetObject()).raycaster = this;
}

}  // namespace Engine
