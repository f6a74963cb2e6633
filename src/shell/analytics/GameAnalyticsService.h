#pragma once

#include "engine/content/Type.h"
#include "shell/analytics/AnalyticsService.h"
#include "shell/analytics/LevelEvents.h"

namespace VantorGames::Analytics {

/// A service that claims the three level events, so that none reaches it in the keyed form, and records none.
/// The game's own events come to it through their interfaces.
class GameAnalyticsService : public AnalyticsService,
                             public LevelStartedEvent::ILogger,
                             public LevelAchievedEvent::ILogger,
                             public LevelFailedEvent::ILogger {
public:
    static void Describe(Engine::Type<GameAnalyticsService>& type) { type.Base<AnalyticsService>(); }

    void LevelStarted(int) override {}
    void LevelAchieved(int) override {}
    void LevelFailed(int) override {}
    void SendEventLog(const std::string& eventKey, const AnalyticsParameters& additionData) override;
};

}  // namespace VantorGames::Analytics
