/*
 * Turns clicks on the dock's buttons into a change of page. On waking it collects the buttons
 * beneath it and listens to each one's click. A click passes through OnSelectedButtonChanged to
 * SetSelectedDockerButton, which drops repeats, and on to OnButtonClick, which swaps pages and
 * raises the events. The chosen type is kept in static state, which OnStart reads back, so the
 * buttons must have been collected by then.
 */
#include "shell/home/DockerController.h"

#include "core/events/GameEventHandler.h"
#include "engine/content/Type.h"
#include "engine/ui/controls/Button.h"
#include "shell/home/DockerTab.h"

using namespace Engine;
using Quenloft::Events::GameEventHandler;

namespace VantorGames::Home {

void DockerController::Describe(Type<DockerController>& type) {
    type.Field("anyTabButtonClickedEventCode", &DockerController::anyTabButtonClickedEventCode);
    type.Operation("SelectManuallyButtonOfType", &DockerController::SelectManuallyButtonOfType);
}

void DockerController::SetSelectedDockerButton(Ref<IDockerButton> value) {
    if (!value || value == selectedDockerButton) {
        return;
    }

    // The new button is stored before any event goes out, so a listener that asks for the selected
    // button, or sets the same one again, finds the change already made.
    const Ref<IDockerButton> previous = std::exchange(selectedDockerButton, value);
    s_CurrentSelectedButtonType->value = value->GetButtonType();
    OnButtonClick(previous, value);
}

void DockerController::OnSelectedButtonChanged(Ref<IDockerButton> button) {
    SetSelectedDockerButton(button);
}

void DockerController::OnButtonClick(Ref<IDockerButton> previous, Ref<IDockerButton> current) {
    current->Select(false);
    // Null on the first selection, when no page is hidden: the other pages keep whatever
    // visibility they had.
    if (previous) {
        previous->Deselect();
        if (const Ref<DockerTab> page = previous->GetDockerTab()) {
            page->Hide();
        }
    }
    if (const Ref<DockerTab> page = current->GetDockerTab()) {
        page->Show();
    }

    GameEventHandler::Invoke(anyTabButtonClickedEventCode);
    GameEventHandler::Invoke(current->GetEventCode());
}

Ref<IDockerButton> DockerController::GetDockerButtonOfType(ButtonType type) const {
    for (const Ref<IDockerButton> button : dockerButtons) {
        if (button && button->GetButtonType() == type) {
            return button;
        }
    }
    return nullptr;
}

Ref<Button> DockerController::GetButtonOfType(ButtonType type) const {
    const Ref<IDockerButton> button = GetDockerButtonOfType(type);
    return button ? button->GetButton() : nullptr;
}

void DockerController::SelectManuallyButtonOfType(ButtonType type) {
    if (const Ref<Button> button = GetButtonOfType(type)) {
        // Going through the click event lets the button's other click listeners run too, not just
        // the dock's own.
        button->onClick.Invoke();
    }
}

void DockerController::OnWake() {
    dockerButtons = GetComponentsInChildren<IDockerButton>();
    for (const Ref<IDockerButton> button : dockerButtons) {
        button->GetButton()->onClick.Add({this, [this, button] { OnSelectedButtonChanged(button); }});
    }
}

void DockerController::OnStart() {
    // If no button has the remembered type, the lookup gives null and SetSelectedDockerButton
    // leaves the dock without a selection.
    SetSelectedDockerButton(GetDockerButtonOfType(CurrentSelectedButtonType()));
}

}  // namespace VantorGames::Home
