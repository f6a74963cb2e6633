#include "shell/home/SettingsMenuToggleButton.h"

#include "core/helpers/LocHelper.h"

using namespace Engine;

namespace VantorGames::Home {

void SettingsMenuToggleButton::Describe(Type<SettingsMenuToggleButton>& type) {
    type.Field("pPrefBool", &SettingsMenuToggleButton::m_PPrefBool);
    type.Field("toggle", &SettingsMenuToggleButton::m_Toggle);
    type.Field("toggleStateText", &SettingsMenuToggleButton::m_ToggleStateText);
}

void SettingsMenuToggleButton::OnEnable() {
    if (!m_PPrefBool || !m_Toggle) {
        return;
    }

    m_Toggle->onValueChanged.Add({this, &SettingsMenuToggleButton::HandleToggled});
    const bool isOn = m_PPrefBool->GetValue();
    m_Toggle->SetOn(isOn);
    ShowState(isOn);
}

void SettingsMenuToggleButton::OnDisable() {
    // A panel that is opened again must not have the row write the setting twice.
    if (m_Toggle) {
        m_Toggle->onValueChanged.Remove({this, &SettingsMenuToggleButton::HandleToggled});
    }
}

void SettingsMenuToggleButton::HandleToggled(bool isOn) {
    // Its listeners, such as the sound and haptic managers, hear of it only if it has changed.
    m_PPrefBool->SetValue(isOn);
    ShowState(isOn);
}

void SettingsMenuToggleButton::ShowState(bool isOn) {
    if (m_ToggleStateText) {
        m_ToggleStateText->SetText(
            LocHelper::TranslateTerm(isOn ? LocTerm::Settings_ON : LocTerm::Settings_OFF));
    }
}

}  // namespace VantorGames::Home
