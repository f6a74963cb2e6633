/*
 * Registers the fields shared by the analytics services, the logger and the on/off switch, and the
 * operation that sets the switch, by name.
 */
#include "shell/analytics/AnalyticsService.h"

#include "engine/content/Type.h"

namespace VantorGames::Analytics {

void AnalyticsService::Describe(Engine::Type<AnalyticsService>& type) {
    type.Field("logger", &AnalyticsService::logger);
    type.Field("enableAnalyticsLogging", &AnalyticsService::enableAnalyticsLogging);
    type.Operation("SetEnableAnalyticsLogging", &AnalyticsService::SetEnableAnalyticsLogging);
}

}  // namespace VantorGames::Analytics
