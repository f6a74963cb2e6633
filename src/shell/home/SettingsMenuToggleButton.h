#pragma once

#include "core/persistence/PPrefVariables.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/controls/Toggle.h"

namespace VantorGames::Home {

/// A row of the settings panel that switches one of the player's stored settings on and off, and says which
/// it is.
class SettingsMenuToggleButton : public Engine::Component {
public:
    static void Describe(Engine::Type<SettingsMenuToggleButton>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleToggled(bool isOn);
    void ShowState(bool isOn);

    Engine::Ref<PPrefBoolVariable> m_PPrefBool;
    Engine::Ref<Engine::Toggle> m_Toggle;
    /// Optional.
    Engine::Ref<Engine::TextGraphic> m_ToggleStateText;
};

}  // namespace VantorGames::Home
