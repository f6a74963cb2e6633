/*
 * Runs a scale tween on the panel and switches the canvas group's alpha and input around it. Both
 * directions go through Zoom, which kills the running tween, resets the scale and starts the new
 * one; a hide finishes in EndHide.
 */
#include "presentation/animations/ZoomingVisibility.h"

#include "engine/content/Type.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

using namespace Engine;

void ZoomingVisibility::Describe(Type<ZoomingVisibility>& type) {
    type.Field("canvasGroup", &ZoomingVisibility::canvasGroup);
    type.Field("animationTime", &ZoomingVisibility::animationTime);
    type.Field("showByDefault", &ZoomingVisibility::showByDefault);
    DescribeVisibility(type);
}

void ZoomingVisibility::OnWake() {
    if (canvasGroup) {
        canvasGroup->SetAlpha(showByDefault ? 1 : 0);
        SetTakesInput(showByDefault);
    }
}

void ZoomingVisibility::Zoom(bool isShowing, float duration) {
    if (!canvasGroup) {
        return;
    }

    if (isShowing) {
        canvasGroup->SetAlpha(1);
    }
    SetTakesInput(isShowing);
    // Where it stands: an interrupted zoom tells nothing of its end.
    Tweens::Kill(GetTransform());
    // The start is the far end from the target, so showing a panel that was half shrunk jumps to 0
    // and grows from there.
    GetTransform()->SetLocalScale(Vector3(isShowing ? 0 : 1));
    const Tween zoom = Tweens::Scale(GetTransform(), isShowing ? 1 : 0, duration);
    if (isShowing) {
        zoom.OnStart({&onStartShow, &SubscriptionEvent::Invoke})
            .OnComplete({&onEndShow, &SubscriptionEvent::Invoke});
    } else {
        zoom.OnStart({&onStartHide, &SubscriptionEvent::Invoke})
            .OnComplete({this, &ZoomingVisibility::EndHide});
    }
}

void ZoomingVisibility::EndHide() {
    // Checked again, as the group may have gone while the tween ran. The alpha drops before the
    // listeners hear of the end.
    if (canvasGroup) {
        canvasGroup->SetAlpha(0);
    }
    onEndHide.Invoke();
}

void ZoomingVisibility::SetTakesInput(bool takesInput) {
    canvasGroup->SetBlocksRaycasts(takesInput);
    canvasGroup->SetInteractable(takesInput);
}
