#include "shell/ads/NetworkAdsServices.h"

namespace VantorGames::Monetization {

// Without the network's library there is nothing to start.

void IronSourceAdsService::Initialize() {}

void EngineAdsService::Initialize() {}

}  // namespace VantorGames::Monetization
