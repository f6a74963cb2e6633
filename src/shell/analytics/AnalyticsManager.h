#pragma once

#include <functional>
#include <vector>

#include "core/logging/InternalLogger.h"
#include "engine/base/Static.h"
#include "shell/analytics/AnalyticsService.h"

namespace VantorGames::Analytics {

/// Hands each analytics event to the services that understand it, in the order in which they are listed.
/// There is one for the whole game; a later one destroys itself.
class AnalyticsManager : public Engine::Component {
public:
    static void Describe(Engine::Type<AnalyticsManager>& type);

    /// The first dispatcher that woke, while it lives.
    static Engine::Ref<AnalyticsManager> Instance() { return *s_Instance; }

    const InternalLogger& Logger() const { return logger; }
    const std::vector<Engine::Ref<AnalyticsService>>& Services() const { return services; }

    /// Offers the event to each enabled service in turn. One that `castFunc` gives as a T gets
    /// `callbackWithRequiredService` (or nothing, without it); any other gets `callbackWithDefaultService`,
    /// if there is one. Whatever a service throws ends the walk and reaches the caller.
    template <class T>
    void LogEvent(const std::function<Engine::Ref<T>(Engine::Ref<AnalyticsService>)>& castFunc,
                  const std::function<void(T&)>& callbackWithRequiredService,
                  const std::function<void(AnalyticsService&)>& callbackWithDefaultService) {
        // A service may change the list while it takes the event.
        for (const Engine::Ref<AnalyticsService> service : std::vector(services)) {
            if (!service || !service->EnableAnalyticsLogging()) {
                continue;
            }

            if (const Engine::Ref<T> required = castFunc(service)) {
                if (callbackWithRequiredService) {
                    callbackWithRequiredService(*required);
                }
            } else if (callbackWithDefaultService) {
                callbackWithDefaultService(*service);
            }
        }
    }

protected:
    void OnWake() override;

private:
    static inline Engine::Static<Engine::Ref<AnalyticsManager>> s_Instance;

    InternalLogger logger{"default"};
    std::vector<Engine::Ref<AnalyticsService>> services;
};

}  // namespace VantorGames::Analytics
