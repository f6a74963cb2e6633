/*
 * Tells every enabled analytics service that implements GameEvent's logger interface that the game
 * has started.
 */
#include "puzzle/analytics/GameEvent.h"

#include "puzzle/analytics/SendToLoggers.h"

namespace Carrowind {

void GameEvent::GameStarted(Engine::Ref<VantorGames::Analytics::AnalyticsManager> manager) {
    SendToLoggers<ILogger>(manager, [](ILogger& logger) { logger.GameStarted(); });
}

}  // namespace Carrowind
