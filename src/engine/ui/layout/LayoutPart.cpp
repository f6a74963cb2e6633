/*
 * Hands the component's own rectangle to Layout whenever its layout must be redone, and sets the
 * shared execution order.
 */
#include "engine/ui/layout/LayoutPart.h"

#include "engine/content/Type.h"
#include "engine/ui/layout/Layout.h"

namespace Engine {

void LayoutPart::Describe(Type<LayoutPart>& type) {
    type.ExecutionOrder(engineOrder);
}

void LayoutPart::MarkDirty() {
    Layout::MarkDirty(GetRectTransform());
}

}  // namespace Engine
