#pragma once

#include "engine/content/Type.h"
#include "shell/analytics/AnalyticsService.h"

namespace VantorGames::Analytics {

/// A service that is listed for later and sends nothing yet; it takes only the keyed form of events.
class AppsflyerAnalyticsService : public AnalyticsService {
public:
    static void Describe(Engine::Type<AppsflyerAnalyticsService>& type) { type.Base<AnalyticsService>(); }

    void SendEventLog(const std::string&, const AnalyticsParameters&) override {}
};

}  // namespace VantorGames::Analytics
