/*
 * Connects the event bus to the end of a level. While the object lives, a win or loss event on the
 * bus calls OnWinLevel or OnLoseLevel, which records the result and then calls EndLevel.
 */
#include "shell/levelloop/BaseLevelController.h"

#include "core/events/GameEventHandler.h"
#include "core/events/LevelEventCode.h"
#include "engine/content/Type.h"

using namespace Engine;
using namespace Quenloft::Events;

void BaseLevelController::Describe(Type<BaseLevelController>& type) {
    type.Base<VantorGames::LevelController>();
    type.Operation("OnWinLevel", &BaseLevelController::OnWinLevel);
    type.Operation("OnLoseLevel", &BaseLevelController::OnLoseLevel);
}

void BaseLevelController::OnWinLevel() {
    // Set before EndLevel raises LevelEnded, so that a listener asking IsVictory gets this result.
    isVictory = true;
    EndLevel();
}

void BaseLevelController::OnLoseLevel() {
    isVictory = false;
    EndLevel();
}

// A member pointer to a virtual function calls it virtually, so that a subclass's overrides run.
void BaseLevelController::OnWake() {
    GameEventHandler::AddActionEvent(LevelEventCode::OnWinLevel, {this, &BaseLevelController::OnWinLevel});
    GameEventHandler::AddActionEvent(LevelEventCode::OnLoseLevel, {this, &BaseLevelController::OnLoseLevel});
}

void BaseLevelController::OnDestroy() {
    // Removal names the same object and member function pairs that OnWake added, so that later
    // events do not reach a destroyed level.
    GameEventHandler::RemoveActionEvent(LevelEventCode::OnWinLevel, {this, &BaseLevelController::OnWinLevel});
    GameEventHandler::RemoveActionEvent(LevelEventCode::OnLoseLevel,
                                        {this, &BaseLevelController::OnLoseLevel});
}
