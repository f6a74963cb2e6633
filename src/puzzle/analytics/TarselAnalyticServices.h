#pragma once

#include "engine/content/Type.h"
#include "puzzle/analytics/EconomyEvent.h"
#include "puzzle/analytics/GameEvent.h"
#include "puzzle/analytics/MainLevelEvent.h"
#include "puzzle/analytics/PowerUpEvent.h"
#include "shell/analytics/AnalyticsService.h"

namespace Carrowind {

/// Turns the game's own events into calls of the publisher's analytics kit, with records and extra data built
/// afresh for each call from the per-level context that the event carries. It reads nothing back, and
/// catches nothing that the kit throws.
class TarselAnalyticServices : public VantorGames::Analytics::AnalyticsService,
                               public MainLevelEvent::ILogger,
                               public GameEvent::ILogger,
                               public PowerUpEvent::ILogger,
                               public EconomyEvent::ILogger {
public:
    static void Describe(Engine::Type<TarselAnalyticServices>& type) { type.Base<AnalyticsService>(); }

    /// The kit takes no keyed events: this sends nothing.
    void SendEventLog(const std::string& eventKey,
                      const VantorGames::Analytics::AnalyticsParameters& additionData) override;

    void MainLevelStarted(const std::string& levelType, const std::string& levelNumber,
                          Engine::Ref<GA_LevelData> currentLevelInfo) override;
    void MainLevelStep(const std::string& levelType, const std::string& levelNumber,
                       Engine::Ref<GA_LevelData> currentLevelInfo) override;
    void MainLevelFailed(const std::string& levelType, const std::string& levelNumber,
                         Engine::Ref<GA_LevelData> currentLevelInfo) override;
    void MainLevelCompleted(const std::string& levelType, const std::string& levelNumber,
                            Engine::Ref<GA_LevelData> currentLevelInfo) override;
    /// Sends nothing.
    void MainLevelAbandoned(const std::string& levelType, const std::string& levelNumber,
                            Engine::Ref<GA_LevelData> currentLevelInfo) override;
    void GameStarted() override;
    void LogPowerupEvent(const std::string& powerUpName, Engine::Ref<GA_LevelData> currentLevelInfo) override;

    /// The currency type and the item id are not passed on.
    void LogSourceEvent(CurrencyType currencyType, int amount, const std::string& location,
                        const std::string& itemId, Engine::Ref<GA_LevelData> currentLevelInfo) override;
    void LogSinkEvent(CurrencyType currencyType, int amount, const std::string& location,
                      const std::string& itemId, Engine::Ref<GA_LevelData> currentLevelInfo) override;
};

}  // namespace Carrowind
