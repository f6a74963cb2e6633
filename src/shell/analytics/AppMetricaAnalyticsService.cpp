/*
 * Turns a level start into the key "level_start" and a win into "level_finish", then hands both to
 * SendEventLog, which logs the key and drops the parameters.
 */
#include "shell/analytics/AppMetricaAnalyticsService.h"

#include <fmt/format.h>

namespace VantorGames::Analytics {

void AppMetricaAnalyticsService::LevelStarted(int levelIndex) {
    logger.Log(fmt::format("Appmetric level started {}", levelIndex));
    SendEventLog("level_start", LevelParameters(levelIndex));
}

void AppMetricaAnalyticsService::LevelAchieved(int levelIndex) {
    logger.Log(fmt::format("Appmetric level achieved {}", levelIndex));
    SendEventLog("level_finish", LevelParameters(levelIndex));
}

void AppMetricaAnalyticsService::SendEventLog(const std::string& eventKey, const AnalyticsParameters&) {
    logger.Log("Appmetric custom event " + eventKey);
}

AnalyticsParameters AppMetricaAnalyticsService::LevelParameters(int levelIndex) {
    // Only the name is shifted: index 4 gives level_number 4 and level_name "level_5".
    return {{"level_number", levelIndex}, {"level_name", fmt::format("level_{}", levelIndex + 1)}};
}

}  // namespace VantorGames::Analytics
