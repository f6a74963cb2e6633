/*
 * Listens for used power-ups on the bus and turns each into an analytics event. The handler checks
 * the payload and the manager, then leaves the sending to a task that finishes later in the frame.
 */
#include "puzzle/analytics/BoosterEventLogger.h"

#include "core/events/GameEventHandler.h"
#include "puzzle/PuzzleEventCodes.h"
#include "puzzle/analytics/GA_LevelData.h"
#include "puzzle/analytics/PowerUpEvent.h"
#include "shell/analytics/AnalyticsManager.h"

using namespace Engine;
using namespace Quenloft::Events;
using VantorGames::Analytics::AnalyticsManager;

namespace Carrowind {

void BoosterEventLogger::OnStart() {
    GameEventHandler::AddActionEvent(PowerUpEventCode::OnUsePowerUp,
                                     {this, &BoosterEventLogger::HandlePowerUpEnded});
}

// Names the same code and the same object and method as OnStart, which is what identifies the
// subscription to remove.
void BoosterEventLogger::OnDestroy() {
    GameEventHandler::RemoveActionEvent(PowerUpEventCode::OnUsePowerUp,
                                        {this, &BoosterEventLogger::HandlePowerUpEnded});
}

void BoosterEventLogger::HandlePowerUpEnded(const Payload& parameters) {
    const auto type = parameters.TryGet<PowerUpType>(0);
    if (!type || !AnalyticsManager::Instance()) {
        return;
    }

    // The type is passed by value, so the task does not depend on the payload once the handler has
    // returned.
    StartTask(this, LogAtEndOfFrame(*type));
}

// The context is read after the wait, so that it counts this use already.
Routine BoosterEventLogger::LogAtEndOfFrame(PowerUpType type) {
    co_await EndOfFrame();
    PowerUpEvent::LogPowerupEvent(AnalyticsManager::Instance(), NameOf(type), GA_LevelData::Instance());
}

}  // namespace Carrowind
