#include "shell/analytics/AdjustAnalyticsService.h"

#include "shell/analytics/vendors/AdjustSdk.h"

namespace VantorGames::Analytics {

void AdjustAnalyticsService::SendEventLog(const std::string&, const AnalyticsParameters&) {
    logger.Log("Not actually logging since log event required setup on dashboard");
}

void AdjustAnalyticsService::OnWake() {
    // The answer changes nothing here: the kit itself honours it.
    AdjustSdk::Current().RequestTrackingAuthorizationWithCompletionHandler([](int) {}, "Adjust");
}

}  // namespace VantorGames::Analytics
