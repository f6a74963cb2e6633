/*
 * Splits the level events into a sending side, the static functions, and a receiving side, the
 * nested ILogger that an analytics service implements. Both sides use the same names and, after
 * the manager, the same arguments, so a call of a static function arrives at the method of that
 * name. A new event needs both halves.
 */
#pragma once

#include <string>

#include "engine/object/Ref.h"

namespace VantorGames::Analytics {
class AnalyticsManager;
}

namespace Carrowind {

// Declared only, as the signatures merely name it inside a Ref. Code that reads the context has to
// include its header.
class GA_LevelData;

/// A level of the main road has started, cleared a stage, or ended. Each carries the level's kind, its number
/// as text, and the per-level context as it stands.
class MainLevelEvent {
public:
    using Manager = Engine::Ref<VantorGames::Analytics::AnalyticsManager>;

    // The event methods are all pure, so a service has to define each one, with an empty body for
    // an event that it does not report.
    class ILogger {
    public:
        virtual ~ILogger() = default;
        virtual void MainLevelStarted(const std::string& levelType, const std::string& levelNumber,
                                      Engine::Ref<GA_LevelData> currentLevelInfo) = 0;
        virtual void MainLevelStep(const std::string& levelType, const std::string& levelNumber,
                                   Engine::Ref<GA_LevelData> currentLevelInfo) = 0;
        virtual void MainLevelFailed(const std::string& levelType, const std::string& levelNumber,
                                     Engine::Ref<GA_LevelData> currentLevelInfo) = 0;
        virtual void MainLevelCompleted(const std::string& levelType, const std::string& levelNumber,
                                        Engine::Ref<GA_LevelData> currentLevelInfo) = 0;
        /// Nothing in the game abandons a level yet.
        virtual void MainLevelAbandoned(const std::string& levelType, const std::string& levelNumber,
                                        Engine::Ref<GA_LevelData> currentLevelInfo) = 0;
    };

    // A null manager makes this and the other senders do nothing. The level number should be a
    // whole number in decimal digits, such as "7", since a service may parse it and throw if it
    // cannot.
    static void MainLevelStarted(Manager manager, const std::string& levelType,
                                 const std::string& levelNumber, Engine::Ref<GA_LevelData> currentLevelInfo);
    static void MainLevelStep(Manager manager, const std::string& levelType, const std::string& levelNumber,
                              Engine::Ref<GA_LevelData> currentLevelInfo);
    static void MainLevelFailed(Manager manager, const std::string& levelType, const std::string& levelNumber,
                                Engine::Ref<GA_LevelData> currentLevelInfo);
    static void MainLevelCompleted(Manager manager, const std::string& levelType,
                                   const std::string& levelNumber,
                                   Engine::Ref<GA_LevelData> currentLevelInfo);
    static void MainLevelAbandoned(Manager manager, const std::string& levelType,
                                   const std::string& levelNumber,
                                   Engine::Ref<GA_LevelData> currentLevelInfo);
};

}  // namespace Carrowind
