/*
 * Tells the layout what size its rectangle should have on each axis, as measured from the elements
 * on the same object.
 */
#include "engine/ui/layout/ContentSizeFitter.h"

#include "engine/content/Type.h"
#include "engine/ui/layout/Layout.h"

namespace Engine {

void ContentSizeFitter::Describe(Type<ContentSizeFitter>& type) {
    type.Base<LayoutPart>();
    type.Field("horizontal", &ContentSizeFitter::horizontal);
    type.Field("vertical", &ContentSizeFitter::vertical);
}

void ContentSizeFitter::Recompute(Axis axis) {
    Layout::RebuildNow(GetRectTransform(), axis);
}

std::optional<float> ContentSizeFitter::FittedSize(Axis axis) const {
    if (GetFit(axis) == Fit::None) {
        // No answer leaves the axis at its present size, whereas a measured 0 would be applied and
        // collapse it.
        return std::nullopt;
    }

    const LayoutSize wanted = Layout::Measure(GetRectTransform(), axis);
    return GetFit(axis) == Fit::Min ? wanted.min : wanted.preferred;
}

}  // namespace Engine
