/*
 * Passes the component's start on to GameEvent, and does nothing if no AnalyticsManager exists at
 * that moment.
 */
#include "puzzle/analytics/GameStartEventInvoker.h"

#include "puzzle/analytics/GameEvent.h"
#include "shell/analytics/AnalyticsManager.h"

using VantorGames::Analytics::AnalyticsManager;

namespace Carrowind {

void GameStartEventInvoker::OnStart() {
    if (AnalyticsManager::Instance()) {
        GameEvent::GameStarted(AnalyticsManager::Instance());
    }
}

}  // namespace Carrowind
