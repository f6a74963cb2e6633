/*
 * Switches the object's active state whenever the visibility state changes; no tween is made, so
 * the configurations and notifications go unused.
 */
#include "presentation/animations/SetActiveVisibilityAnimation.h"

void SetActiveVisibilityAnimation::Show() {
    if (State() == VisibilityState::Hidden) {
        SetState(VisibilityState::Visible);
        GetObject()->SetActive(true);
    }
}

void SetActiveVisibilityAnimation::Hide() {
    if (State() == VisibilityState::Visible) {
        SetState(VisibilityState::Hidden);
        GetObject()->SetActive(false);
    }
}
