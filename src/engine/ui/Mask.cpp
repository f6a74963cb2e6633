/*
 * On waking, enters itself in its object's CanvasParts, from which a walk over the canvas can read
 * it.
 */
#include "engine/ui/Mask.h"

#include "engine/content/Type.h"
#include "engine/ui/CanvasParts.h"

namespace Engine {

void Mask::Describe(Type<Mask>& type) {
    type.ExecutionOrder(engineOrder);
    type.Field("showGraphic", &Mask::showsGraphic);
}

void Mask::OnWake() {
    CanvasParts::Edit(GetObject()).mask = this;
}

}  // namespace Engine
