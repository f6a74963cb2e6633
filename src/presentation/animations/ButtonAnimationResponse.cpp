/*
 * Filters presses and releases through IsInteractable before handing them to the subclass hooks.
 */
#include "presentation/animations/ButtonAnimationResponse.h"

#include "engine/content/Type.h"

using namespace Engine;

void ButtonAnimationResponse::Describe(Type<ButtonAnimationResponse>& type) {
    type.Field("button", &ButtonAnimationResponse::m_Button);
}

void ButtonAnimationResponse::OnPointerDown(const PointerEventData& event) {
    if (IsInteractable()) {
        OnPointerDown_Internal(event);
    }
}

void ButtonAnimationResponse::OnPointerUp(const PointerEventData& event) {
    if (IsInteractable()) {
        OnPointerUp_Internal(event);
    }
}

bool ButtonAnimationResponse::IsInteractable() const {
    // The reference is tested first, so a missing button counts as not interactable.
    return m_Button && m_Button->IsInteractable() && m_Button->IsEnabled();
}

void ButtonAnimationResponse::OnWake() {
    // A button assigned in content wins; the search on the own object only fills a gap.
    if (!m_Button) {
        m_Button = GetComponent<Button>();
    }
}
