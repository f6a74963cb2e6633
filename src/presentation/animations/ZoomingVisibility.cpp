#include "presentation/animations/ZoomingVisibility.h"

#include "engine/content/Type.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

using namespace Engine;

void ZoomingVisibility::Describe(Type<ZoomingVisibility>& type) {
    type.Field("canvasGroup", &ZoomingVisibility::_CanvasGroup);
    type.Field("animationTime", &ZoomingVisibility::_AnimationTime);
    type.Field("showByDefault", &ZoomingVisibility::_ShowByDefault);
    DescribeVisibility(type);
}

void ZoomingVisibility::OnWake() {
    if (_CanvasGroup) {
        _CanvasGroup->SetAlpha(_ShowByDefault ? 1 : 0);
        SetTakesInput(_ShowByDefault);
    }
}

void ZoomingVisibility::Zoom(bool isShowing, float duration) {
    if (!_CanvasGroup) {
        return;
    }

    if (isShowing) {
        _CanvasGroup->SetAlpha(1);
    }
    SetTakesInput(isShowing);
    // Where it stands: an interrupted zoom tells nothing of its end.
    Tweens::Kill(GetTransform());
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
    if (_CanvasGroup) {
        _CanvasGroup->SetAlpha(0);
    }
    onEndHide.Invoke();
}

void ZoomingVisibility::SetTakesInput(bool takesInput) {
    _CanvasGroup->SetBlocksRaycasts(takesInput);
    _CanvasGroup->SetInteractable(takesInput);
}
