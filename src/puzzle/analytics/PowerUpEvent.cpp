/*
 * Binds the power-up's name and the level context into a call that SendToLoggers makes on the
 * enabled services implementing PowerUpEvent's logger. The context is passed on unread.
 */
#include "puzzle/analytics/PowerUpEvent.h"

#include "puzzle/analytics/GA_LevelData.h"
#include "puzzle/analytics/SendToLoggers.h"

namespace Carrowind {

void PowerUpEvent::LogPowerupEvent(Engine::Ref<VantorGames::Analytics::AnalyticsManager> manager,
                                   const std::string& powerUpName,
                                   Engine::Ref<GA_LevelData> currentLevelInfo) {
    SendToLoggers<ILogger>(manager,
                           [&](ILogger& logger) { logger.LogPowerupEvent(powerUpName, currentLevelInfo); });
}

}  // namespace Carrowind
