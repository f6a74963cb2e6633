/*
 * Drives the local scale between a hidden and a visible value, on top of the shared state and
 * notifications. Each request first checks and changes the state, so a repeated one does nothing.
 */
#include "presentation/animations/ScaleTweeningVisibilityAnimation.h"

#include "engine/content/Type.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

using namespace Engine;

void ScaleTweeningVisibilityAnimation::Describe(Type<ScaleTweeningVisibilityAnimation>& type) {
    type.Base<AbstractTweeningVisibilityAnimation>();
    type.Field("originalLocalScale", &ScaleTweeningVisibilityAnimation::m_OriginalLocalScale);
    type.Field("destinationLocalScale", &ScaleTweeningVisibilityAnimation::m_DestinationLocalScale);
}

void ScaleTweeningVisibilityAnimation::Show() {
    if (State() == VisibilityState::Hidden) {
        SetState(VisibilityState::Visible);
        Animate(m_OriginalLocalScale, m_DestinationLocalScale, true);
    }
}

void ScaleTweeningVisibilityAnimation::Hide() {
    if (State() == VisibilityState::Visible) {
        SetState(VisibilityState::Hidden);
        Animate(m_DestinationLocalScale, m_OriginalLocalScale, false);
    }
}

void ScaleTweeningVisibilityAnimation::ShowImmediately() {
    if (State() == VisibilityState::Hidden) {
        SetState(VisibilityState::Visible);
        // The jump raises no notification of its own, but a hide still running is completed here
        // and raises its end.
        CompleteRunning();
        GetTransform()->SetLocalScale(m_DestinationLocalScale);
    }
}

void ScaleTweeningVisibilityAnimation::HideImmediately() {
    if (State() == VisibilityState::Visible) {
        SetState(VisibilityState::Hidden);
        CompleteRunning();
        GetTransform()->SetLocalScale(m_OriginalLocalScale);
    }
}

// The order matters: completing the old tween writes its end value, so the first value must come
// after. With scales 0 and 1, a Show during a hide at 0.4 drops to 0 and then grows to 1.
void ScaleTweeningVisibilityAnimation::Animate(Vector3 from, Vector3 to, bool isShowing) {
    CompleteRunning();
    GetTransform()->SetLocalScale(from);
    Shape(Tweens::Scale(GetTransform(), to, DurationOf(isShowing)), isShowing);
}
