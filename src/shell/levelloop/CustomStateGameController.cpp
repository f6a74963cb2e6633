/*
 * Picks the next level from a stored count and moves that count on after a win. StartNextLevel
 * reads the variable that GameLoopCR writes.
 */
#include "shell/levelloop/CustomStateGameController.h"

#include "engine/content/Type.h"

using namespace Engine;
using VantorGames::GameSession;
using VantorGames::LevelController;

void CustomStateGameController::Describe(Type<CustomStateGameController>& type) {
    type.Base<StateGameController>();
    type.Field("playerAchievedLevelIndex", &CustomStateGameController::playerAchievedLevelIndex);
}

void CustomStateGameController::StartNextLevel() {
    if (HasLevels()) {
        // With 4 stored, level index 5 is asked for. A win stores 5, so 6 comes next; a loss
        // leaves 4, so 5 is played again.
        StartLevel(levelStorage->GetLevel(playerAchievedLevelIndex->GetValue() + 1,
                                          VantorGames::LevelStorage::EndOfLevelBehaviour::LoopBack));
    }
}

Routine CustomStateGameController::GameLoopCR(GameSession session) {
    co_await PlayUntilEnded(session);

    // Read only after play has ended, when the result is known.
    const Ref<LevelController> level = session.LevelController();
    if (level && level->IsVictory()) {
        playerAchievedLevelIndex->SetValue(playerAchievedLevelIndex->GetValue() + 1);
    }
}
