#pragma once

#include "engine/content/Type.h"
#include "shell/analytics/AnalyticsService.h"
#include "shell/analytics/LevelEvents.h"

namespace VantorGames::Analytics {

/// Sends level starts and wins, and the keyed form of other events, as app events of the social network's
/// kit. An event sent before the kit is ready waits for it, frame after frame.
class FacebookAnalyticsService : public AnalyticsService,
                                 public LevelAchievedEvent::ILogger,
                                 public LevelStartedEvent::ILogger {
public:
    static void Describe(Engine::Type<FacebookAnalyticsService>& type) { type.Base<AnalyticsService>(); }

    void LevelAchieved(int levelIndex) override;
    void LevelStarted(int levelIndex) override;
    void SendEventLog(const std::string& eventKey, const AnalyticsParameters& additionData) override;

protected:
    void OnWake() override;

private:
    static void HandleInitComplete();
    static void HandleHide(bool isGameShown);

    void FBLog(std::string key, AnalyticsParameters parameters);
    Engine::Routine SendWhenReady(std::string key, AnalyticsParameters parameters);
};

}  // namespace VantorGames::Analytics
