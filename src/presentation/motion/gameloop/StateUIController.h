#pragma once

#include "presentation/motion/gameloop/GameOverUI.h"
#include "shell/levelloop/StateGameController.h"

namespace VantorGames::Template {

/// Shows the end panel while the level loop stands at the end of a level, and hides it otherwise.
class StateUIController : public Engine::Component {
public:
    static void Describe(Engine::Type<StateUIController>& type);

    Engine::Ref<Template::GameOverUI> GameOverUI() const { return gameOverUI; }

    void SetState(StateGameController::State state);
    void SetPrepareUI();
    void SetPlayingUI();
    void SetPauseUI();
    void SetGameOverUI();

private:
    void SetPanelShown(bool shown);

    Engine::Ref<Template::GameOverUI> gameOverUI;
};

}  // namespace VantorGames::Template
