/*
 * Applies the stored sorting order once, on the first enable, and the component then destroys
 * itself even if its object has no canvas.
 */
#include "core/gui/CanvasSortOrderUpdater.h"

#include "engine/content/Type.h"
#include "engine/ui/Canvas.h"

using namespace Engine;

void CanvasSortOrderUpdater::Describe(Type<CanvasSortOrderUpdater>& type) {
    type.Field("sortOrder", &CanvasSortOrderUpdater::SortOrder);
}

void CanvasSortOrderUpdater::OnEnable() {
    if (const auto canvas = GetComponent<Canvas>()) {
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(SortOrder);
    }
    Destroy(this);
}
