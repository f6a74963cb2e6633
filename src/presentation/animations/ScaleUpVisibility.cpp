#include "presentation/animations/ScaleUpVisibility.h"

#include "engine/content/Type.h"
#include "engine/ui/UiTweens.h"

using namespace Engine;

void ScaleUpVisibility::Describe(Type<ScaleUpVisibility>& type) {
    type.Field("container", &ScaleUpVisibility::_Container);
    type.Field("canvasGroup", &ScaleUpVisibility::_CanvasGroup);
    type.Field("animationTime", &ScaleUpVisibility::_AnimationTime);
    type.Field("easeIn", &ScaleUpVisibility::easeIn);
    type.Field("easeOut", &ScaleUpVisibility::easeOut);
    type.Field("showByDefault", &ScaleUpVisibility::_ShowByDefault);
    DescribeVisibility(type);
}

void ScaleUpVisibility::OnWake() {
    if (_ShowByDefault) {
        ShowImmediately();
    } else {
        HideImmediately();
    }
}

void ScaleUpVisibility::Show() {
    onStartShow.Invoke();
    _Container->GetObject()->SetActive(true);
    StopRunning();

    _CanvasGroup->SetAlpha(0);
    Tweens::Fade(_CanvasGroup, 1, _AnimationTime)
        .SetEase(easeIn)
        .SetUnscaledTime()
        .OnComplete({this, [this] { SetTakesInput(true); }});
    _Container->SetLocalScale(Vector3(0));
    Tweens::Scale(_Container, 1, _AnimationTime)
        .SetEase(easeIn)
        .SetUnscaledTime()
        .OnComplete({&onEndShow, &SubscriptionEvent::Invoke});
}

void ScaleUpVisibility::Hide() {
    onStartHide.Invoke();
    SetTakesInput(false);
    StopRunning();

    _CanvasGroup->SetAlpha(1);
    Tweens::Fade(_CanvasGroup, 0, _AnimationTime).SetEase(easeIn).SetUnscaledTime();
    _Container->SetLocalScale(Vector3(1));
    Tweens::Scale(_Container, 0, _AnimationTime)
        .SetEase(easeOut)
        .SetUnscaledTime()
        .OnComplete({this, &ScaleUpVisibility::EndHide});
}

void ScaleUpVisibility::ShowImmediately() {
    onStartShow.Invoke();
    // A hide under way would otherwise fade the panel out and put its container away after all, and one that
    // has ended would leave the container shrunk to nothing.
    StopRunning();
    SetTakesInput(true);
    _CanvasGroup->SetAlpha(1);
    _Container->SetLocalScale(Vector3(1));
    _Container->GetObject()->SetActive(true);
    onEndShow.Invoke();
}

void ScaleUpVisibility::HideImmediately() {
    onStartHide.Invoke();
    // A show under way would otherwise fade the panel in again and let it take input.
    StopRunning();
    SetTakesInput(false);
    _CanvasGroup->SetAlpha(0);
    _Container->GetObject()->SetActive(false);
    onEndHide.Invoke();
}

void ScaleUpVisibility::StopRunning() {
    Tweens::Kill(_CanvasGroup);
    Tweens::Kill(_Container);
}

void ScaleUpVisibility::SetTakesInput(bool takesInput) {
    _CanvasGroup->SetBlocksRaycasts(takesInput);
    _CanvasGroup->SetInteractable(takesInput);
}

void ScaleUpVisibility::EndHide() {
    _Container->GetObject()->SetActive(false);
    onEndHide.Invoke();
}
