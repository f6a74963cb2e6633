/*
 * Rewrites the level label each time a level starts, from the stored progress and the offset to
 * the number players see.
 */
#include "puzzle/ui/LevelUI.h"

#include <string>

#include "core/events/GameEventHandler.h"
#include "core/persistence/PPrefVariables.h"
#include "engine/content/Type.h"
#include "engine/services/Localization.h"
#include "puzzle/PuzzleEventCodes.h"
#include "puzzle/level/ShownLevel.h"

using namespace Engine;
using Quenloft::Events::GameEventHandler;

namespace Carrowind {

void LevelUI::Describe(Type<LevelUI>& type) {
    type.Field("currentLevelIndex", &LevelUI::currentLevelIndex);
    type.Field("levelText", &LevelUI::levelText);
    type.Operation("HandleOnInitLevel", &LevelUI::HandleOnInitLevel);
}

void LevelUI::OnWake() {
    GameEventHandler::AddActionEvent(CW_LevelControllerEventCode::OnStartLevel,
                                     {this, &LevelUI::HandleOnInitLevel});
}

void LevelUI::OnDestroy() {
    GameEventHandler::RemoveActionEvent(CW_LevelControllerEventCode::OnStartLevel,
                                        {this, &LevelUI::HandleOnInitLevel});
}

void LevelUI::HandleOnInitLevel() {
    // The stored index is that of the last level won, and the offset turns it into the number of
    // the level being played. PowerUpSO::IsUnlocked uses the same offset, so a power-up opens on
    // the level whose number this label shows.
    const int level = currentLevelIndex->GetValue() + shownLevelOffset;
    levelText.SetText(Localization::Translate("LevelUI-Level", {{"LEVEL", std::to_string(level)}}));
}

}  // namespace Carrowind
