/*
 * Turns selecting and deselecting into Show and Hide of a linked visibility animation, which must
 * be assigned in content.
 */
#include "presentation/animations/AnimationSelectionResponse.h"

#include "engine/content/Type.h"
#include "presentation/animations/AbstractTweeningVisibilityAnimation.h"

using namespace Engine;

void AnimationSelectionResponse::Describe(Type<AnimationSelectionResponse>& type) {
    type.Field("tweeningVisibilityAnimation", &AnimationSelectionResponse::m_TweeningVisibilityAnimation);
    type.Operation("Select", &AnimationSelectionResponse::Select);
    type.Operation("Deselect", &AnimationSelectionResponse::Deselect);
}

// The force flag makes no difference here, so a choice restored by code animates just like the
// player's own.
void AnimationSelectionResponse::Select(bool /*isForceSelect*/) {
    m_TweeningVisibilityAnimation->Show();
}

void AnimationSelectionResponse::Deselect() {
    m_TweeningVisibilityAnimation->Hide();
}
