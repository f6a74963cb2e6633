#pragma once

#include <string>

#include "engine/object/Ref.h"
#include "shell/economy/CurrencyType.h"

namespace VantorGames::Analytics {
class AnalyticsManager;
}

namespace Carrowind {

class GA_LevelData;

/// Currency has come in (a source) or gone out (a sink), in whole units, at a place named as its
/// ResourceLocation member, for an item that may have no id.
class EconomyEvent {
public:
    using Manager = Engine::Ref<VantorGames::Analytics::AnalyticsManager>;

    class ILogger {
    public:
        virtual ~ILogger() = default;
        virtual void LogSourceEvent(CurrencyType currencyType, int amount, const std::string& location,
                                    const std::string& itemId,
                                    Engine::Ref<GA_LevelData> currentLevelInfo) = 0;
        virtual void LogSinkEvent(CurrencyType currencyType, int amount, const std::string& location,
                                  const std::string& itemId, Engine::Ref<GA_LevelData> currentLevelInfo) = 0;
    };

    static void LogSourceEvent(Manager manager, CurrencyType currencyType, int amount,
                               const std::string& location, const std::string& itemId,
                               Engine::Ref<GA_LevelData> currentLevelInfo);
    static void LogSinkEvent(Manager manager, CurrencyType currencyType, int amount,
                             const std::string& location, const std::string& itemId,
                             Engine::Ref<GA_LevelData> currentLevelInfo);
};

}  // namespace Carrowind
