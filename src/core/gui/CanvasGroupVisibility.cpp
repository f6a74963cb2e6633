#include "core/gui/CanvasGroupVisibility.h"

#include "engine/content/Type.h"
#include "engine/ui/UiTweens.h"

using namespace Engine;

void CanvasGroupVisibility::Describe(Type<CanvasGroupVisibility>& type) {
    type.Field("canvasGroup", &CanvasGroupVisibility::_CanvasGroup);
    type.Field("animationTime", &CanvasGroupVisibility::_AnimationTime);
    type.Field("showByDefault", &CanvasGroupVisibility::_ShowByDefault);
    type.Field("isIndependentUpdate", &CanvasGroupVisibility::_IsIndependentUpdate);
    DescribeVisibility(type);
}

void CanvasGroupVisibility::OnWake() {
    if (_CanvasGroup) {
        _CanvasGroup->SetAlpha(_ShowByDefault ? 1 : 0);
        SetTakesInput(_ShowByDefault);
    }
}

void CanvasGroupVisibility::Fade(bool isShown, float duration) {
    if (!_CanvasGroup) {
        return;
    }

    Tweens::Kill(_CanvasGroup);
    SetTakesInput(isShown);
    Tweens::Fade(_CanvasGroup, isShown ? 1 : 0, duration)
        .SetUnscaledTime(_IsIndependentUpdate)
        .OnStart({isShown ? &onStartShow : &onStartHide, &SubscriptionEvent::Invoke})
        .OnComplete({isShown ? &onEndShow : &onEndHide, &SubscriptionEvent::Invoke});
}

void CanvasGroupVisibility::SetTakesInput(bool takesInput) {
    _CanvasGroup->SetBlocksRaycasts(takesInput);
    _CanvasGroup->SetInteractable(takesInput);
}
