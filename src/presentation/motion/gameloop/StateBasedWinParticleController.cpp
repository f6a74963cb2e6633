/*
 * Plays a particle effect once the level loop reports a won level: waking subscribes to its state
 * changes, and on each change both the end of the game and the win are tested.
 */
#include "presentation/motion/gameloop/StateBasedWinParticleController.h"

#include "engine/content/Type.h"
#include "presentation/motion/gameloop/LevelOutcome.h"

using namespace Engine;

namespace VantorGames::Template {

void StateBasedWinParticleController::Describe(Type<StateBasedWinParticleController>& type) {
    type.Field("particle", &StateBasedWinParticleController::particle);
    type.Field("gameController", &StateBasedWinParticleController::gameController);
}

void StateBasedWinParticleController::OnWake() {
    if (!gameController) {
        gameController = GetComponent<StateGameController>();
    }
    gameController->StateChanged.Add({this, &StateBasedWinParticleController::CelebrateWin});
}

void StateBasedWinParticleController::CelebrateWin() {
    // Both tests are needed: reaching GameEnded after a lost level must play nothing.
    if (gameController->CurrentState() == StateGameController::State::GameEnded &&
        LevelWasWon(*gameController) == true) {
        particle->Play();
    }
}

}  // namespace VantorGames::Template
