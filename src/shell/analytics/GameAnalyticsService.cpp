/*
 * Writes the key of a custom event to the log, without its parameters.
 */
#include "shell/analytics/GameAnalyticsService.h"

namespace VantorGames::Analytics {

void GameAnalyticsService::SendEventLog(const std::string& eventKey, const AnalyticsParameters&) {
    logger.Log("sending custom event log " + eventKey + " to GA");
}

}  // namespace VantorGames::Analytics
