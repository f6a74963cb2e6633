#include "core/helpers/extensions/TweenExtensions.h"

#include "engine/base/NumberFormat.h"
#include "engine/content/Instantiate.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

using namespace Engine;

namespace {

constexpr float settleSeconds = 0.25f;
constexpr float ghostFadeSeconds = 0.4f;
constexpr float ghostLifeSeconds = 0.5f;

Tween FadeAfresh(Ref<CanvasGroup> group, float alpha, float duration) {
    Tweens::Kill(group);
    return Tweens::Fade(group, alpha, duration);
}

Tween ScaleAfresh(Ref<Transform> transform, float scale, float duration, float delay) {
    Tweens::Kill(transform);
    return Tweens::Scale(transform, scale, duration).SetDelay(std::max(delay, 0.0f));
}

/// In whole sizes.
Tween TweenFontSize(Ref<TextGraphic> text, int size, float duration) {
    return Tweens::To(
        text, [text] { return RoundToInt(text->FontSize()); },
        [text](int value) { text->SetFontSize(static_cast<float>(value)); }, size, duration);
}

void ReleaseGhost(Ref<TextGraphic> text, int fontSize) {
    const Ref<TextGraphic> ghost = Instantiate(text, {.parent = text->GetObject()->Parent()});
    TweenFontSize(ghost, fontSize, ghostFadeSeconds);
    Tweens::Fade(ghost, 0, ghostFadeSeconds);
    CallAfter(ghost, ghostLifeSeconds, [ghost] { Destroy(ghost->GetObject()); });
}

}  // namespace

Tween ExtensionMethods::FadeIn(Ref<CanvasGroup> group, float duration, Listener<> onComplete,
                               bool isIndependentUpdate) {
    return FadeAfresh(group, 1, duration)
        .SetUnscaledTime(isIndependentUpdate)
        .OnComplete(std::move(onComplete));
}

Tween ExtensionMethods::FadeOut(Ref<CanvasGroup> group, float duration, Listener<> onComplete,
                                bool isIndependentUpdate) {
    return FadeAfresh(group, 0, duration)
        .SetUnscaledTime(isIndependentUpdate)
        .OnComplete(std::move(onComplete));
}

Tween ExtensionMethods::ScaleUp(Ref<Transform> transform, float duration, Listener<> onComplete,
                                float delay) {
    return ScaleAfresh(transform, 1, duration, delay).OnComplete(std::move(onComplete));
}

Tween ExtensionMethods::ScaleDown(Ref<Transform> transform, float duration, Listener<> onComplete,
                                  float delay) {
    return ScaleAfresh(transform, 0, duration, delay).OnComplete(std::move(onComplete));
}

void ExtensionMethods::DOFontSize(Ref<TextGraphic> text, int originalFontSize, int destinationFontSize) {
    Tweens::Sequence(text)
        .Append(TweenFontSize(text, destinationFontSize, 0))
        .Append(Tweens::Fade(text, 1, 0))
        .Append(TweenFontSize(text, originalFontSize, settleSeconds))
        .OnComplete({text, [=] { ReleaseGhost(text, destinationFontSize); }});
}

Tween ExtensionMethods::DOCount(Ref<TextGraphic> label, float from, float to, float duration,
                                std::function<std::optional<std::string>(float)> formatNumberFunc) {
    return Tweens::Between(label, from, to, duration,
                           [label, format = std::move(formatNumberFunc)](float value) {
                               const std::optional<std::string> text = format ? format(value) : std::nullopt;
                               label->SetText(text ? *text : FormatNumber(value));
                           });
}
