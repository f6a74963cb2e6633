#pragma once

#include <optional>

#include "engine/ui/layout/ILayoutElement.h"

/// Sizes and places the rectangles that layout groups and fitters control: all widths first, then all
/// heights. Only what was marked is laid out.
namespace Engine::Layout {

/// Has the layout that this rectangle takes part in, if any, redone before the next drawing. Cheap, and
/// harmless for none.
void MarkDirty(Ref<RectTransform> rect);

/// Lays out everything marked. The application does this each frame; call it to read final sizes earlier.
void Update();

/// Lays out this rectangle and all that is under it at once, marked or not.
void RebuildNow(Ref<RectTransform> rect);
/// The same for widths alone or heights alone.
void RebuildNow(Ref<RectTransform> rect, Axis axis);

/// What the enabled elements on the rectangle ask for together: nothing negative, and a preferred size no
/// smaller than the minimum.
LayoutSize Measure(Ref<RectTransform> rect, Axis axis);

/// The size that the rectangle's own fitter wants, if it has one for that axis. Groups respect it.
std::optional<float> FittedSize(Ref<RectTransform> rect, Axis axis);

}  // namespace Engine::Layout
