#pragma once

#include "engine/content/Type.h"
#include "shell/analytics/AnalyticsService.h"
#include "shell/analytics/LevelEvents.h"

namespace VantorGames::Analytics {

/// A service that claims level starts and wins and records nothing; a lost level reaches it in the keyed
/// form, which it drops too.
class EngineAnalyticsService : public AnalyticsService,
                               public LevelAchievedEvent::ILogger,
                               public LevelStartedEvent::ILogger {
public:
    static void Describe(Engine::Type<EngineAnalyticsService>& type) { type.Base<AnalyticsService>(); }

    void LevelAchieved(int) override {}
    void LevelStarted(int) override {}
    void SendEventLog(const std::string&, const AnalyticsParameters&) override {}
};

}  // namespace VantorGames::Analytics
