/*
 * Connects the level loop to the screens in both directions. State changes of the loop pick the
 * screen and the end buttons, and clicks on the end panel start a level in the loop. Waking makes
 * these connections, and OnStart then sets the first level going.
 */
#include "presentation/motion/gameloop/StateBasedGameLoopManager.h"

#include "engine/content/Type.h"
#include "presentation/motion/gameloop/LevelOutcome.h"

using namespace Engine;

namespace VantorGames::Template {

void StateBasedGameLoopManager::Describe(Type<StateBasedGameLoopManager>& type) {
    type.Field("gameController", &StateBasedGameLoopManager::gameController);
    type.Field("stateUI", &StateBasedGameLoopManager::stateUI);
}

void StateBasedGameLoopManager::OnWake() {
    if (!gameController) {
        gameController = GetComponent<StateGameController>();
    }
    // Connected on waking, before OnStart begins a level, so the first level's state changes
    // already reach the screens.
    gameController->StateChanged.Add({this, &StateBasedGameLoopManager::ShowScreenOfState});
    gameController->StateChanged.Add({this, &StateBasedGameLoopManager::OfferEndButtons});
    stateUI->GameOverUI()->Replay.Add({this, &StateBasedGameLoopManager::ReplayLevel});
    stateUI->GameOverUI()->Next.Add({this, &StateBasedGameLoopManager::PlayNextLevel});
}

void StateBasedGameLoopManager::OnStart() {
    // Without a loop it was told so when it woke.
    if (gameController) {
        gameController->StartNextLevel();
    }
}

void StateBasedGameLoopManager::ShowScreenOfState() {
    stateUI->SetState(gameController->CurrentState());
}

// Runs on every state change, not just at the end of a level, so the buttons follow the result as
// it stands.
void StateBasedGameLoopManager::OfferEndButtons() {
    const std::optional<bool> won = LevelWasWon(*gameController);
    // An empty optional equals neither false nor true, so with no result both buttons are hidden.
    // A loss offers only replay, a win only next.
    stateUI->GameOverUI()->SetButtonGroup(won == false, won == true);
}

void StateBasedGameLoopManager::ReplayLevel() {
    // Without a session there is no level to repeat, and the click does nothing. Otherwise the
    // session's own level asset is started again.
    if (const auto& session = gameController->CurrentSession()) {
        gameController->StartLevel(session->LevelAsset());
    }
}

void StateBasedGameLoopManager::PlayNextLevel() {
    gameController->StartNextLevel();
}

}  // namespace VantorGames::Template
