#pragma once

#include "engine/content/Type.h"
#include "shell/analytics/AnalyticsService.h"
#include "shell/analytics/LevelEvents.h"

namespace VantorGames::Analytics {

/// A service that turns level starts and wins into its own keyed events, and so far only logs them.
class AppMetricaAnalyticsService : public AnalyticsService,
                                   public LevelStartedEvent::ILogger,
                                   public LevelAchievedEvent::ILogger {
public:
    static void Describe(Engine::Type<AppMetricaAnalyticsService>& type) { type.Base<AnalyticsService>(); }

    void LevelStarted(int levelIndex) override;
    void LevelAchieved(int levelIndex) override;
    void SendEventLog(const std::string& eventKey, const AnalyticsParameters& additionData) override;

    /// "level_number" as it is and "level_name" counted from 1: level 0 is "level_1".
    static AnalyticsParameters LevelParameters(int levelIndex);
};

}  // namespace VantorGames::Analytics
