#pragma once

#include "engine/object/Ref.h"

// The level events that come with the analytics framework. Each is sent to the services that implement its
// ILogger, and as the keyed form (with "level_index") to the others. None of them throws: what a service
// throws is logged, and the services after it miss that event.

namespace VantorGames::Analytics {

class AnalyticsManager;

/// A level has begun.
class LevelStartedEvent {
public:
    class ILogger {
    public:
        virtual ~ILogger() = default;
        virtual void LevelStarted(int levelIndex) = 0;
    };

    /// Nothing without a manager.
    static void LevelStarted(Engine::Ref<AnalyticsManager> manager, int levelIndex);
};

/// A level has been won.
class LevelAchievedEvent {
public:
    class ILogger {
    public:
        virtual ~ILogger() = default;
        virtual void LevelAchieved(int levelIndex) = 0;
    };

    static void LevelAchieved(Engine::Ref<AnalyticsManager> manager, int levelIndex);
};

/// A level has been lost.
class LevelFailedEvent {
public:
    class ILogger {
    public:
        virtual ~ILogger() = default;
        virtual void LevelFailed(int levelIndex) = 0;
    };

    static void LevelFailed(Engine::Ref<AnalyticsManager> manager, int levelIndex);
};

}  // namespace VantorGames::Analytics
