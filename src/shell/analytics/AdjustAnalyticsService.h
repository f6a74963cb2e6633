#pragma once

#include "engine/content/Type.h"
#include "shell/analytics/AnalyticsService.h"

namespace VantorGames::Analytics {

/// The attribution service. Its events are set up on the vendor's side, so it sends none; it only asks for
/// the player's consent to tracking when it wakes.
class AdjustAnalyticsService : public AnalyticsService {
public:
    static void Describe(Engine::Type<AdjustAnalyticsService>& type) { type.Base<AnalyticsService>(); }

    void SendEventLog(const std::string& eventKey, const AnalyticsParameters& additionData) override;

protected:
    void OnWake() override;
};

}  // namespace VantorGames::Analytics
