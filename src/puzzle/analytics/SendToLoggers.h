#pragma once

#include <functional>

#include "shell/analytics/AnalyticsManager.h"

namespace Carrowind {

/// Hands one of the game's events to every enabled service that implements its `Logger`; the others get
/// nothing. Without a dispatcher nothing is sent. What a service throws reaches the caller.
template <class Logger>
void SendToLoggers(Engine::Ref<VantorGames::Analytics::AnalyticsManager> manager,
                   const std::function<void(Logger&)>& call) {
    using VantorGames::Analytics::AnalyticsService;

    if (!manager) {
        return;
    }
    manager->LogEvent<Logger>([](Engine::Ref<AnalyticsService> service) { return service.As<Logger>(); },
                              call, nullptr);
}

}  // namespace Carrowind
