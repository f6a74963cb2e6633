/*
 * Asks the ads manager for an interstitial ad on each click, without a location, parameters or a
 * callback, so nothing here hears it end.
 */
#include "shell/ads/InterstitialAdButton.h"

#include "engine/ui/controls/Button.h"
#include "shell/ads/AdsManager.h"

using namespace Engine;

namespace VantorGames::Monetization {

void InterstitialAdButton::OnStart() {
    GetComponent<Button>()->onClick.Add({this, &InterstitialAdButton::HandleClicked});
}

void InterstitialAdButton::HandleClicked() {
    AdsManager::Instance()->ShowInterstitialAd(AdsLocation::None, nullptr, {});
}

}  // namespace VantorGames::Monetization
