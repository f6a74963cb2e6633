/*
 * Starts play once: OnWake settles which controller to use, and OnStart, which relies on that
 * reference, asks it for the next level.
 */
#include "shell/levelloop/CustomStateBasedGameLoopManager.h"

#include "engine/content/Type.h"

using namespace Engine;

void CustomStateBasedGameLoopManager::Describe(Type<CustomStateBasedGameLoopManager>& type) {
    type.Field("gameController", &CustomStateBasedGameLoopManager::gameController);
}

void CustomStateBasedGameLoopManager::OnWake() {
    if (!gameController) {
        gameController = GetComponent<VantorGames::StateGameController>();
    }
}

void CustomStateBasedGameLoopManager::OnStart() {
    gameController->StartNextLevel();
}
