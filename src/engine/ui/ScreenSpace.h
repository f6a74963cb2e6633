#pragma once

#include <optional>

#include "engine/scene/RectTransform.h"

/// Between screen pixels and the space of a rectangle, on a canvas of any kind.
namespace Engine::ScreenSpace {

/// Where a screen point falls in the rectangle's own space (that of GetRect), inside it or not. None when it
/// has scale zero or is seen edge on.
std::optional<Vector2> ToLocal(Ref<RectTransform> rect, Vector2 screenPoint);
Vector2 FromLocal(Ref<RectTransform> rect, Vector2 localPoint);

bool Contains(Ref<RectTransform> rect, Vector2 screenPoint);
/// The upright box around it on the screen.
Rect RectOf(Ref<RectTransform> rect);

}  // namespace Engine::ScreenSpace
