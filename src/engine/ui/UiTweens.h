#pragma once

#include "engine/tween/Tweens.h"

namespace Engine {
class CanvasGroup;
class Graphic;
class Image;
}  // namespace Engine

/// The tween shortcuts of the UI.
namespace Engine::Tweens {

/// Leaves red, green and blue to whatever else changes them.
Tween Fade(Ref<Graphic> graphic, float alpha, float duration);
Tween Fade(Ref<CanvasGroup> group, float alpha, float duration);
Tween Recolor(Ref<Graphic> graphic, Color to, float duration);
Tween FillAmount(Ref<Image> image, float to, float duration);

}  // namespace Engine::Tweens
