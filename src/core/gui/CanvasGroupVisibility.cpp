/*
 * Fades a canvas group between alpha 0 and 1. Waking sets the starting alpha and input directly
 * and raises no event. After that the four public calls share one routine, which replaces the
 * running tween, so the latest request wins.
 */
#include "core/gui/CanvasGroupVisibility.h"

#include "engine/content/Type.h"
#include "engine/ui/UiTweens.h"

using namespace Engine;

void CanvasGroupVisibility::Describe(Type<CanvasGroupVisibility>& type) {
    type.Field("canvasGroup", &CanvasGroupVisibility::canvasGroup);
    type.Field("animationTime", &CanvasGroupVisibility::animationTime);
    type.Field("showByDefault", &CanvasGroupVisibility::showByDefault);
    type.Field("isIndependentUpdate", &CanvasGroupVisibility::isIndependentUpdate);
    DescribeVisibility(type);
}

void CanvasGroupVisibility::OnWake() {
    if (canvasGroup) {
        canvasGroup->SetAlpha(showByDefault ? 1 : 0);
        SetTakesInput(showByDefault);
    }
}

void CanvasGroupVisibility::Fade(bool isShown, float duration) {
    if (!canvasGroup) {
        return;
    }

    // Comes first, so that an earlier fade can't pull the alpha the other way or raise its end
    // event after this one has begun.
    Tweens::Kill(canvasGroup);
    SetTakesInput(isShown);
    Tweens::Fade(canvasGroup, isShown ? 1 : 0, duration)
        .SetUnscaledTime(isIndependentUpdate)
        .OnStart({isShown ? &onStartShow : &onStartHide, &SubscriptionEvent::Invoke})
        .OnComplete({isShown ? &onEndShow : &onEndHide, &SubscriptionEvent::Invoke});
}

void CanvasGroupVisibility::SetTakesInput(bool takesInput) {
    canvasGroup->SetBlocksRaycasts(takesInput);
    canvasGroup->SetInteractable(takesInput);
}
