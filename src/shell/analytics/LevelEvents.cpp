/*
 * Sends level starts, wins and losses to the analytics services through one shared template. Each
 * event supplies its log line, its fallback key and the method of its own logger interface, and
 * the manager picks the form for each service.
 */
#include "shell/analytics/LevelEvents.h"

#include <exception>

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "shell/analytics/AnalyticsManager.h"

using namespace Engine;

namespace VantorGames::Analytics {
namespace {

template <class Logger>
void Send(Ref<AnalyticsManager> manager, int levelIndex, std::string_view logLine, const char* fallbackKey,
          void (Logger::*method)(int)) {
    // Without a manager the event is dropped silently, so levels can run with no analytics set up.
    if (!manager) {
        return;
    }

    // The format string is a parameter, which fmt can't check at compile time, hence the runtime
    // wrapper.
    manager->Logger().Log(fmt::format(fmt::runtime(logLine), levelIndex));
    // A broken service costs the services after it this event, and never the game its level.
    try {
        manager->LogEvent<Logger>([](Ref<AnalyticsService> service) { return service.As<Logger>(); },
                                  [&](Logger& logger) { (logger.*method)(levelIndex); },
                                  [&](AnalyticsService& service) {
                                      // A service without the interface gets the key instead:
                                      // losing level 3 reaches FacebookAnalyticsService as
                                      // "level_failed" with level_index 3.
                                      service.SendEventLog(fallbackKey, {{"level_index", levelIndex}});
                                  });
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    } catch (...) {
        Log::Error("An analytics service failed with an exception of an unknown type");
    }
}

}  // namespace

void LevelStartedEvent::LevelStarted(Ref<AnalyticsManager> manager, int levelIndex) {
    Send(manager, levelIndex, "Send started level {0}", "level_started", &ILogger::LevelStarted);
}

void LevelAchievedEvent::LevelAchieved(Ref<AnalyticsManager> manager, int levelIndex) {
    Send(manager, levelIndex, "Send ended level {0}", "level_achieved", &ILogger::LevelAchieved);
}

void LevelFailedEvent::LevelFailed(Ref<AnalyticsManager> manager, int levelIndex) {
    Send(manager, levelIndex, "Send failed level {0}", "level_failed", &ILogger::LevelFailed);
}

}  // namespace VantorGames::Analytics
