/*
 * Registers the mask with the canvas parts of its object as it wakes.
 */
#include "engine/ui/RectMask.h"

#include "engine/base/Log.h"
#include "engine/content/Type.h"
#include "engine/ui/CanvasParts.h"

namespace Engine {

void RectMask::Describe(Type<RectMask>& type) {
    type.ExecutionOrder(engineOrder);
    type.Field("padding", &RectMask::padding);
}

void RectMask::OnWake() {
    // Checked before the registration, so that a mask that fails here is never recorded.
    if (!GetRectTransform()) {
        throw std::logic_error(fmt::format("The mask on {} needs a rectangle", GetObject()->Path()));
    }
    CanvasParts::Edit(GetObject()).rectMask = this;
}

}  // namespace Engine
