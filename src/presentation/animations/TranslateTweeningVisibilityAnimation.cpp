/*
 * Moves the object between a hidden and a visible position, in whichever coordinate space is
 * authored. SetPosition places it and MoveTo makes the tween, and both choose by the same
 * property, so the first value and the movement share one space. State, easing and notifications
 * come from the base class.
 */
#include "presentation/animations/TranslateTweeningVisibilityAnimation.h"

#include "engine/content/Type.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"

using namespace Engine;

void TranslateTweeningVisibilityAnimation::Describe(Type<TranslateTweeningVisibilityAnimation>& type) {
    type.Base<AbstractTweeningVisibilityAnimation>();
    type.Field("positionProperty", &TranslateTweeningVisibilityAnimation::m_PositionProperty);
    type.Field("originalPosition", &TranslateTweeningVisibilityAnimation::m_OriginalPosition);
    type.Field("destinationPosition", &TranslateTweeningVisibilityAnimation::m_DestinationPosition);
}

// The state changes before the animation starts, so listeners told of an interrupted hide's end
// already read Visible.
void TranslateTweeningVisibilityAnimation::Show() {
    if (State() == VisibilityState::Hidden) {
        SetState(VisibilityState::Visible);
        Animate(m_OriginalPosition, m_DestinationPosition, true);
    }
}

void TranslateTweeningVisibilityAnimation::Hide() {
    if (State() == VisibilityState::Visible) {
        SetState(VisibilityState::Hidden);
        Animate(m_DestinationPosition, m_OriginalPosition, false);
    }
}

void TranslateTweeningVisibilityAnimation::ShowImmediately() {
    if (State() == VisibilityState::Hidden) {
        SetState(VisibilityState::Visible);
        // A running move must end first, or it would go on writing positions over the one set
        // next.
        CompleteRunning();
        SetPosition(m_DestinationPosition);
    }
}

void TranslateTweeningVisibilityAnimation::HideImmediately() {
    if (State() == VisibilityState::Visible) {
        SetState(VisibilityState::Hidden);
        CompleteRunning();
        SetPosition(m_OriginalPosition);
    }
}

// With an original position of (0, -200, 0) and a destination of (0, 0, 0), Show places the object
// at -200 and moves it up to 0, while Hide runs from 0 to -200.
void TranslateTweeningVisibilityAnimation::Animate(Vector3 from, Vector3 to, bool isShowing) {
    CompleteRunning();
    SetPosition(from);
    Shape(MoveTo(to, DurationOf(isShowing)), isShowing);
}

void TranslateTweeningVisibilityAnimation::SetPosition(Vector3 position) {
    switch (m_PositionProperty) {
        case PositionProperty::LocalPosition:
            GetTransform()->SetLocalPosition(position);
            break;
        case PositionProperty::WoldPosition:
            GetTransform()->SetPosition(position);
            break;
        case PositionProperty::AnchoredPosition:
            // The anchored case needs a rect transform on the object; a plain transform has none.
            GetRectTransform()->SetAnchoredPosition3D(position);
            break;
    }
}

Tween TranslateTweeningVisibilityAnimation::MoveTo(Vector3 position, float duration) {
    switch (m_PositionProperty) {
        case PositionProperty::WoldPosition:
            return Tweens::Move(GetTransform(), position, duration);
        case PositionProperty::AnchoredPosition:
            return Tweens::AnchoredMove3D(GetRectTransform(), position, duration);
        case PositionProperty::LocalPosition:
            // Leaves the switch for the local move below, so a value outside the enum also gets a
            // valid tween.
            break;
    }
    return Tweens::LocalMove(GetTransform(), position, duration);
}
