/*
 * Listens to the level loop's state changes and sends level start, win and loss events to the
 * analytics manager. Both handlers hear every change, and each picks out the state it cares about.
 * The level index and the result are read from the loop at that moment; nothing is remembered
 * between changes.
 */
#include "presentation/motion/gameloop/StateBasedAnalyticsEmitter.h"

#include "engine/content/Type.h"
#include "presentation/motion/gameloop/LevelOutcome.h"
#include "shell/analytics/AnalyticsManager.h"
#include "shell/analytics/LevelEvents.h"

using namespace Engine;
using namespace VantorGames::Analytics;

namespace VantorGames::Template {

void StateBasedAnalyticsEmitter::Describe(Type<StateBasedAnalyticsEmitter>& type) {
    type.Field("gameController", &StateBasedAnalyticsEmitter::gameController);
}

void StateBasedAnalyticsEmitter::OnWake() {
    // A loop set in content takes precedence over the one on this object.
    if (!gameController) {
        gameController = GetComponent<StateGameController>();
    }
    gameController->StateChanged.Add({this, &StateBasedAnalyticsEmitter::ReportStart});
    gameController->StateChanged.Add({this, &StateBasedAnalyticsEmitter::ReportEnd});
}

void StateBasedAnalyticsEmitter::ReportStart() {
    const std::optional<int> level = CurrentLevelIndex(*gameController);
    // All three conditions must hold: the state is Playing, the level index is known and an
    // analytics manager exists. Otherwise the start is skipped, not queued for later.
    if (gameController->CurrentState() == StateGameController::State::Playing && level &&
        AnalyticsManager::Instance()) {
        LevelStartedEvent::LevelStarted(AnalyticsManager::Instance(), *level);
    }
}

void StateBasedAnalyticsEmitter::ReportEnd() {
    const std::optional<int> level = CurrentLevelIndex(*gameController);
    // Empty when the session or its level controller is gone; the end then goes unreported rather
    // than counting as a loss.
    const std::optional<bool> won = LevelWasWon(*gameController);
    // Without a level there is nothing to report, which the loop shows before its first level.
    if (gameController->CurrentState() != StateGameController::State::GameEnded || !level || !won ||
        !AnalyticsManager::Instance()) {
        return;
    }
    // Tests the value, not whether there is one, which the check above has settled. With index 3,
    // a win sends LevelAchieved with 3 and a loss LevelFailed with 3.
    if (*won) {
        LevelAchievedEvent::LevelAchieved(AnalyticsManager::Instance(), *level);
    } else {
        LevelFailedEvent::LevelFailed(AnalyticsManager::Instance(), *level);
    }
}

}  // namespace VantorGames::Template
