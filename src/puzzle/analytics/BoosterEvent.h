#pragma once

#include <string>

#include "engine/object/Ref.h"

namespace VantorGames::Analytics {
class AnalyticsManager;
}

namespace Carrowind {

/// A booster has been used in a level, so many times. Nothing in the game sends it yet, and no service takes
/// it.
class BoosterEvent {
public:
    class ILogger {
    public:
        virtual ~ILogger() = default;
        virtual void LogBoosterEvent(const std::string& boosterType, int levelIndex, int usedTime) = 0;
    };

    static void LogBoosterEvent(Engine::Ref<VantorGames::Analytics::AnalyticsManager> manager,
                                const std::string& boosterType, int levelIndex, int usedTime);
};

}  // namespace Carrowind
