#pragma once

#include "presentation/motion/gameloop/StateUIController.h"
#include "shell/levelloop/StateGameController.h"

namespace VantorGames::Template {

/// Starts the first level when the scene starts, keeps the screens in step with the level loop, and plays
/// the same level again or the next one from the end panel's buttons.
class StateBasedGameLoopManager : public Engine::Component {
public:
    static void Describe(Engine::Type<StateBasedGameLoopManager>& type);

protected:
    void OnWake() override;
    void OnStart() override;

private:
    void ShowScreenOfState();
    void OfferEndButtons();
    void ReplayLevel();
    void PlayNextLevel();

    /// The level loop on the same object when none is given.
    Engine::Ref<StateGameController> gameController;
    Engine::Ref<StateUIController> stateUI;
};

}  // namespace VantorGames::Template
