/*
 * Runs two tweens side by side for each change, a fade on the canvas group and a scale on the
 * container, both lasting animationTime. Each method raises its start event first, and stops
 * running tweens before it sets new values. Input is granted only when a show's fade ends, and is
 * withdrawn as soon as a hide begins.
 */
#include "presentation/animations/ScaleUpVisibility.h"

#include "engine/content/Type.h"
#include "engine/ui/UiTweens.h"

using namespace Engine;

void ScaleUpVisibility::Describe(Type<ScaleUpVisibility>& type) {
    type.Field("container", &ScaleUpVisibility::container);
    type.Field("canvasGroup", &ScaleUpVisibility::canvasGroup);
    type.Field("animationTime", &ScaleUpVisibility::animationTime);
    type.Field("easeIn", &ScaleUpVisibility::easeIn);
    type.Field("easeOut", &ScaleUpVisibility::easeOut);
    type.Field("showByDefault", &ScaleUpVisibility::showByDefault);
    DescribeVisibility(type);
}

// Waking goes through the public methods, so their start and end events are raised here too.
void ScaleUpVisibility::OnWake() {
    if (showByDefault) {
        ShowImmediately();
    } else {
        HideImmediately();
    }
}

void ScaleUpVisibility::Show() {
    onStartShow.Invoke();
    // Activated before the tweens start, since an earlier hide leaves the container inactive.
    container->GetObject()->SetActive(true);
    StopRunning();

    canvasGroup->SetAlpha(0);
    Tweens::Fade(canvasGroup, 1, animationTime)
        .SetEase(easeIn)
        .SetUnscaledTime()
        .OnComplete({this, [this] { SetTakesInput(true); }});
    // A show that interrupts a hide at scale 0.6 restarts from 0 rather than carrying on from 0.6.
    container->SetLocalScale(Vector3(0));
    Tweens::Scale(container, 1, animationTime)
        .SetEase(easeIn)
        .SetUnscaledTime()
        .OnComplete({&onEndShow, &SubscriptionEvent::Invoke});
}

void ScaleUpVisibility::Hide() {
    onStartHide.Invoke();
    // Taken away before the fade, so that a panel on its way out cannot be pressed.
    SetTakesInput(false);
    StopRunning();

    canvasGroup->SetAlpha(1);
    Tweens::Fade(canvasGroup, 0, animationTime).SetEase(easeIn).SetUnscaledTime();
    container->SetLocalScale(Vector3(1));
    // The scale tween alone carries the ending: its completion deactivates the container and
    // raises the end event.
    Tweens::Scale(container, 0, animationTime)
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
    canvasGroup->SetAlpha(1);
    container->SetLocalScale(Vector3(1));
    container->GetObject()->SetActive(true);
    onEndShow.Invoke();
}

void ScaleUpVisibility::HideImmediately() {
    onStartHide.Invoke();
    // A show under way would otherwise fade the panel in again and let it take input.
    StopRunning();
    SetTakesInput(false);
    canvasGroup->SetAlpha(0);
    container->GetObject()->SetActive(false);
    onEndHide.Invoke();
}

void ScaleUpVisibility::StopRunning() {
    Tweens::Kill(canvasGroup);
    Tweens::Kill(container);
}

void ScaleUpVisibility::SetTakesInput(bool takesInput) {
    canvasGroup->SetBlocksRaycasts(takesInput);
    canvasGroup->SetInteractable(takesInput);
}

// The container is already inactive when listeners hear of the end, as in HideImmediately.
void ScaleUpVisibility::EndHide() {
    container->GetObject()->SetActive(false);
    onEndHide.Invoke();
}
