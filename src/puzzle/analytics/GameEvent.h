/*
 * Pairs a static sender with the interface that an analytics service implements to hear that the
 * game has started.
 */
#pragma once

#include "engine/object/Ref.h"

namespace VantorGames::Analytics {
class AnalyticsManager;
}

namespace Carrowind {

/// The game has started.
class GameEvent {
public:
    class ILogger {
    public:
        virtual ~ILogger() = default;
        virtual void GameStarted() = 0;
    };

    static void GameStarted(Engine::Ref<VantorGames::Analytics::AnalyticsManager> manager);
};

}  // namespace Carrowind
