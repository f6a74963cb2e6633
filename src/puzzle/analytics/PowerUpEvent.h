#pragma once

#include <string>

#include "engine/object/Ref.h"

namespace VantorGames::Analytics {
class AnalyticsManager;
}

namespace Carrowind {

class GA_LevelData;

/// A power-up has taken effect. Its name is that of its PowerUpType member, such as "EXTRA_SLOT".
class PowerUpEvent {
public:
    class ILogger {
    public:
        virtual ~ILogger() = default;
        virtual void LogPowerupEvent(const std::string& powerUpName,
                                     Engine::Ref<GA_LevelData> currentLevelInfo) = 0;
    };

    static void LogPowerupEvent(Engine::Ref<VantorGames::Analytics::AnalyticsManager> manager,
                                const std::string& powerUpName, Engine::Ref<GA_LevelData> currentLevelInfo);
};

}  // namespace Carrowind
