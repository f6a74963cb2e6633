/*
 * Tweens the button's scale to the authored one on a press and to 1 on a release.
 */
#include "presentation/animations/ScaleButtonAnimationResponse.h"

#include "engine/content/Type.h"
#include "engine/tween/Tweens.h"

using namespace Engine;

void ScaleButtonAnimationResponse::Describe(Type<ScaleButtonAnimationResponse>& type) {
    type.Base<ButtonAnimationResponse>();
    type.Field("mouseDownScale", &ScaleButtonAnimationResponse::m_MouseDownScale);
    type.Field("animationConfig", &ScaleButtonAnimationResponse::m_AnimationConfig);
}

void ScaleButtonAnimationResponse::OnPointerDown_Internal(const PointerEventData& /*event*/) {
    ScaleTo(m_MouseDownScale);
}

void ScaleButtonAnimationResponse::OnPointerUp_Internal(const PointerEventData& /*event*/) {
    // The rest scale is fixed at 1 on each axis, whatever scale was authored on the transform.
    ScaleTo(Vector3(1));
}

void ScaleButtonAnimationResponse::ScaleTo(Vector3 scale) {
    // Killed without completion, so the scale stays put: released at 0.97 on the way to 0.95, it
    // grows from 0.97.
    Tweens::Kill(GetTransform());
    Tweens::Scale(GetTransform(), scale, m_AnimationConfig ? m_AnimationConfig->Duration() : 0)
        .SetUnscaledTime();
}
