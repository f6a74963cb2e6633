#pragma once

#include "shell/ads/AbstractMobileAdsService.h"

namespace VantorGames::Monetization {

// The outside ad networks. Their own libraries are not part of the game, so these are never ready and only
// log when asked to show an ad: a rewarded button in front of one offers nothing, and no banner shows.

class IronSourceAdsService : public AbstractMobileAdsService {
protected:
    void Initialize() override;
};

class EngineAdsService : public AbstractMobileAdsService {
protected:
    void Initialize() override;
};

}  // namespace VantorGames::Monetization
