/*
 * Gives an ads service its fallback requests, each of which writes one log line and drops its
 * arguments, listeners included. A derived service must override a request for the caller to hear
 * back from it.
 */
#include "shell/ads/AbstractAdsService.h"

#include "engine/base/Log.h"
#include "engine/content/Type.h"

using namespace Engine;

namespace VantorGames::Monetization {

void AbstractAdsService::Describe(Type<AbstractAdsService>& type) {
    // This is the flag behind HasInitialized(). The similarly named one behind Initialized() and
    // SetInitialized() is separate and not described.
    type.Field("hasInitialized", &AbstractAdsService::hasInitialized);
}

void AbstractAdsService::ShowInterstitialAd(AdsLocation, Listener<>, const std::vector<std::string>&) {
    Log::Info("Show Interstitial Ad (default)");
}

void AbstractAdsService::ShowRewardedAd(AdsLocation, Listener<>, Listener<>, Listener<bool>,
                                        const std::vector<std::string>&) {
    Log::Info("Show Rewarded Ad (default)");
}

void AbstractAdsService::ShowBanner() {
    Log::Info("Show Banner (default)");
}

void AbstractAdsService::HideBanner() {
    Log::Info("Hide Banner (default)");
}

}  // namespace VantorGames::Monetization
