/*
 * Describes a network service's keys and placements, and starts the service when its component
 * wakes. The start itself is left to the derived class, which must supply Initialize.
 */
#include "shell/ads/AbstractMobileAdsService.h"

#include "engine/content/Type.h"

using namespace Engine;

namespace VantorGames::Monetization {

void Placements::Describe(Type<Placements>& type) {
    type.Field("loadInterstitial", &Placements::LoadInterstitial);
    type.Field("interstitial", &Placements::Interstitial);
    type.Field("loadRewarded", &Placements::LoadRewarded);
    type.Field("rewarded", &Placements::Rewarded);
    type.Field("loadBanner", &Placements::LoadBanner);
    type.Field("banner", &Placements::Banner);
}

void AbstractMobileAdsService::Describe(Type<AbstractMobileAdsService>& type) {
    // Brings in the base's own hasInitialized field.
    type.Base<AbstractAdsService>();
    type.Field("isTestMode", &AbstractMobileAdsService::isTestMode);
    type.Field("androidKey", &AbstractMobileAdsService::AndroidKey);
    type.Field("iosKey", &AbstractMobileAdsService::IOSKey);
    // Both platforms' values are described, though GetPlacements() returns the Android set alone.
    type.Field("androidPlacements", &AbstractMobileAdsService::AndroidPlacements);
    type.Field("iosPlacements", &AbstractMobileAdsService::IOSPlacements);
}

// A derived class that overrides OnWake must call this one, or Initialize never runs from here.
void AbstractMobileAdsService::OnWake() {
    Initialize();
}

}  // namespace VantorGames::Monetization
