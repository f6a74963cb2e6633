/*
 * Each method does no more than raise its own event, so the effect comes from listeners and
 * overrides.
 */
#include "shell/levelloop/LevelController.h"

using namespace Engine;

namespace VantorGames {

void LevelController::StartLevel() {
    LevelStarted.Invoke(this);
}

void LevelController::EndLevel() {
    LevelEnded.Invoke(this);
}

void LevelController::PauseLevel() {
    LevelPaused.Invoke(this);
}

void LevelController::ResumeLevel() {
    LevelResumed.Invoke(this);
}

}  // namespace VantorGames
