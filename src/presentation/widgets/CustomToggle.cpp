/*
 * Follows a Toggle on the same object and redraws the handle and background through OnSwitch
 * whenever its value changes.
 */
#include "presentation/widgets/CustomToggle.h"

#include "engine/content/Type.h"

using namespace Engine;

void CustomToggle::Describe(Type<CustomToggle>& type) {
    type.Field("uiHandleRectTransform", &CustomToggle::m_UIHandleRectTransform);
    type.Field("background", &CustomToggle::m_Background);
    type.Field("backgroundONColor", &CustomToggle::m_BackgroundONColor);
    type.Field("backgroundOFFColor", &CustomToggle::m_BackgroundOFFColor);
    type.Operation("OnSwitch", &CustomToggle::OnSwitch);
}

void CustomToggle::OnWake() {
    m_Toggle = GetComponent<Toggle>();
    // The place must be read before OnSwitch can move the handle, since both states are worked out
    // from it.
    m_HandlePosition = m_UIHandleRectTransform->AnchoredPosition();
    m_Toggle->onValueChanged.Add({this, &CustomToggle::OnSwitch});
    // The listener hears later changes, so a toggle that starts on needs this first call.
    if (m_Toggle->IsOn()) {
        OnSwitch(true);
    }
}

void CustomToggle::OnSwitch(bool on) {
    // Both coordinates change sign: a handle authored at (-30, 0) goes to (30, 0).
    m_UIHandleRectTransform->SetAnchoredPosition(on ? -m_HandlePosition : m_HandlePosition);
    m_Background->SetColor(on ? m_BackgroundONColor : m_BackgroundOFFColor);
}
