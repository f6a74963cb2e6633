/*
 * Offers a booster report to the manager's loggers through SendToLoggers, with a callback that
 * makes the actual call on each logger it is given.
 */
#include "puzzle/analytics/BoosterEvent.h"

#include "puzzle/analytics/SendToLoggers.h"

namespace Carrowind {

void BoosterEvent::LogBoosterEvent(Engine::Ref<VantorGames::Analytics::AnalyticsManager> manager,
                                   const std::string& boosterType, int levelIndex, int usedTime) {
    SendToLoggers<ILogger>(
        manager, [&](ILogger& logger) { logger.LogBoosterEvent(boosterType, levelIndex, usedTime); });
}

}  // namespace Carrowind
