#pragma once

#include <vector>

#include "core/events/EventCode.h"
#include "engine/base/Static.h"
#include "engine/scene/Component.h"
#include "shell/home/IDockerButton.h"

namespace VantorGames::Home {

/// The home screen's dock: it keeps one of the tab buttons under it selected, shows that tab's page, and
/// raises the tab's event code. The tab chosen last is chosen again when the home screen is made anew.
class DockerController : public Engine::Component {
public:
    static void Describe(Engine::Type<DockerController>& type);

    virtual Engine::Ref<IDockerButton> SelectedDockerButton() const { return selectedDockerButton; }
    /// Nothing for none or for the button already selected.
    virtual void SetSelectedDockerButton(Engine::Ref<IDockerButton> value);

    virtual void OnSelectedButtonChanged(Engine::Ref<IDockerButton> button);
    /// Selects the new button, swaps the pages, then raises the any-tab code and the new button's own code.
    virtual void OnButtonClick(Engine::Ref<IDockerButton> previous, Engine::Ref<IDockerButton> current);

    /// The first button of the type, or none.
    virtual Engine::Ref<IDockerButton> GetDockerButtonOfType(ButtonType type) const;
    virtual Engine::Ref<Engine::Button> GetButtonOfType(ButtonType type) const;
    /// As if the player tapped the button of the type, if there is one.
    virtual void SelectManuallyButtonOfType(ButtonType type);

    /// The tab that the dock chose last, Main at first.
    static ButtonType CurrentSelectedButtonType() { return s_CurrentSelectedButtonType->value; }

protected:
    void OnWake() override;
    void OnStart() override;

private:
    struct SelectedType {
        ButtonType value = ButtonType::Main;
    };

    static inline Engine::Static<SelectedType> s_CurrentSelectedButtonType;

    Quenloft::Events::EventCode anyTabButtonClickedEventCode;
    Engine::Ref<IDockerButton> selectedDockerButton;
    std::vector<Engine::Ref<IDockerButton>> dockerButtons;
};

}  // namespace VantorGames::Home
