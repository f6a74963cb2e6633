/*
 * Maps each state of the level loop to the end panel being shown or hidden. SetState picks one of
 * the four public setters, which may also be called directly, and they all end in SetPanelShown.
 */
#include "presentation/motion/gameloop/StateUIController.h"

#include "core/gui/IUIVisibilityController.h"
#include "engine/content/Type.h"

using namespace Engine;

namespace VantorGames::Template {

void StateUIController::Describe(Type<StateUIController>& type) {
    type.Field("gameOverUI", &StateUIController::gameOverUI);
}

void StateUIController::SetState(StateGameController::State state) {
    // There is no default case, so a value outside these four leaves the panel as it was.
    switch (state) {
        case StateGameController::State::Prepare:
            SetPrepareUI();
            break;
        case StateGameController::State::Playing:
            SetPlayingUI();
            break;
        case StateGameController::State::Pause:
            SetPauseUI();
            break;
        case StateGameController::State::GameEnded:
            SetGameOverUI();
            break;
    }
}

void StateUIController::SetPrepareUI() {
    SetPanelShown(false);
}

void StateUIController::SetPlayingUI() {
    SetPanelShown(false);
}

void StateUIController::SetPauseUI() {
    SetPanelShown(false);
}

void StateUIController::SetGameOverUI() {
    SetPanelShown(true);
}

void StateUIController::SetPanelShown(bool shown) {
    // Looked up anew on each call, so no panel reference is kept between calls. gameOverUI has to
    // be set before any setter runs.
    const Ref<IUIVisibilityController> panel = gameOverUI->GetComponent<IUIVisibilityController>();
    if (shown) {
        panel->Show();
    } else {
        panel->Hide();
    }
}

}  // namespace VantorGames::Template
