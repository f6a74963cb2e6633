/*
 * Builds each tween from a getter, a setter, an end value and a duration, all handed to Property.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace Engine::Tweens {

Tween Fade(Ref<Graphic> graphic, float alpha, float duration) {
    return Property(graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha, duration);
}

Tween Fade(Ref<CanvasGroup> group, float alpha, float duration) {
    return Property(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, duration);
}

Tween Recolor(Ref<Graphic> graphic, Color to, float duration) {
    // Drives the colour as one value, so it also writes the red, green and blue that Fade leaves
    // alone.
    return Property(graphic, &Graphic::GetColor, &Graphic::SetColor, to, duration);
}

Tween FillAmount(Ref<Image> image, float to, float duration) {
    return Property(image, &Image::FillAmount, &Image::SetFillAmount, to, duration);
}

}  // namespace Engine::Tweens
