/*
 * Plays out interstitial, rewarded and banner ads on panels of its own and reports the first two
 * as OnShowAd and OnCloseAd events. With simulation off, a requested ad completes inside the call
 * that asked for it. With it on, a show method opens a panel and binds its buttons to listeners
 * kept in members. A press then leads to the matching End method, which unbinds, hides the panel,
 * runs the caller's callback and raises OnCloseAd, in that order.
 */
#include "shell/ads/EditorAdsService.h"

#include "core/events/GameEventHandler.h"
#include "engine/content/Type.h"
#include "shell/ads/AdvertisingEventCode.h"

using namespace Engine;
using Quenloft::Events::GameEventHandler;

namespace VantorGames::Monetization {
namespace {

void RaiseShow(AdsType type, AdsLocation location) {
    GameEventHandler::Invoke(AdvertisingEventCode::OnShowAd, {type, location});
}

void RaiseClose(AdsType type, AdsLocation location, bool isCompleted) {
    GameEventHandler::Invoke(AdvertisingEventCode::OnCloseAd, {type, location, isCompleted});
}

void SetShown(Ref<SceneObject> panel, bool value) {
    // A panel may be left unset, and the ad then runs without it. The buttons are used unchecked,
    // so simulation needs them set.
    if (panel) {
        panel->SetActive(value);
    }
}

}  // namespace

void EditorAdsService::Describe(Type<EditorAdsService>& type) {
    type.Base<AbstractAdsService>();
    type.Field("isSimulateAdsBehaviour", &EditorAdsService::isSimulateAdsBehaviour);
    type.Field("bannerAdsContainer", &EditorAdsService::bannerAdsContainer);
    type.Field("interstitialAdContainer", &EditorAdsService::interstitialAdContainer);
    type.Field("rewardedAdContainer", &EditorAdsService::rewardedAdContainer);
    type.Field("interstitialAdOkayBtn", &EditorAdsService::interstitialAdOkayBtn);
    type.Field("rewardedAdSuccessBtn", &EditorAdsService::rewardedAdSuccessBtn);
    type.Field("rewardedFailBtn", &EditorAdsService::rewardedFailBtn);
    type.Field("rewardedAdsIsReady", &EditorAdsService::rewardedAdsIsReady);
    type.Operation("SetRewardedAdsIsReady", &EditorAdsService::SetRewardedAdsIsReady);
    type.Operation("ShowBanner", &EditorAdsService::ShowBanner);
    type.Operation("HideBanner", &EditorAdsService::HideBanner);
}

bool EditorAdsService::IsReadyRewarded() const {
    return !isSimulateAdsBehaviour || rewardedAdsIsReady;
}

void EditorAdsService::ShowInterstitialAd(AdsLocation location, Listener<> onCompleted,
                                          const std::vector<std::string>&) {
    RaiseShow(AdsType::Interstitial, location);
    // Here onCompleted runs before this method returns, so a caller must have its own state ready
    // before it asks for the ad.
    if (!isSimulateAdsBehaviour) {
        SetShown(interstitialAdContainer, false);
        onCompleted();
        RaiseClose(AdsType::Interstitial, location, false);
        return;
    }

    SetShown(interstitialAdContainer, true);
    // The member may still be bound from an ad that was not closed. It has to be removed before it
    // is overwritten, or the old listener would stay on the button and one press would end both
    // ads.
    interstitialAdOkayBtn->onClick.Remove(interstitialOkay);
    // The location and callback are captured by value because the press comes after this call has
    // returned.
    interstitialOkay = {this, [this, location, onCompleted] { EndInterstitialAd(location, onCompleted); }};
    interstitialAdOkayBtn->onClick.Add(interstitialOkay);
}

void EditorAdsService::EndInterstitialAd(AdsLocation location, const Listener<>& onCompleted) {
    // Unbound before the callback, which may well show the next ad.
    interstitialAdOkayBtn->onClick.Remove(interstitialOkay);
    SetShown(interstitialAdContainer, false);
    onCompleted();
    RaiseClose(AdsType::Interstitial, location, true);
}

void EditorAdsService::ShowRewardedAd(AdsLocation location, Listener<> onCompleted, Listener<> onFailed,
                                      Listener<bool> onRVAvailable, const std::vector<std::string>&) {
    RaiseShow(AdsType::Rewarded, location);
    if (!isSimulateAdsBehaviour) {
        // Like the interstitial ad, the stand-in for a real network gives what was asked for at once.
        SetShown(rewardedAdContainer, false);
        onCompleted();
        RaiseClose(AdsType::Rewarded, location, false);
        return;
    }

    onRVAvailable(rewardedAdsIsReady);
    // With nothing to show, neither onCompleted nor onFailed runs: the caller learns it from
    // onRVAvailable alone. The close event still pairs with the OnShowAd raised above.
    if (!rewardedAdsIsReady) {
        RaiseClose(AdsType::Rewarded, location, false);
        return;
    }

    SetShown(rewardedAdContainer, true);
    UnbindRewardedButtons();
    rewardedSuccess = {this, [this, location, onCompleted] { EndRewardedAd(location, onCompleted, true); }};
    rewardedFail = {this, [this, location, onFailed] { EndRewardedAd(location, onFailed, false); }};
    rewardedAdSuccessBtn->onClick.Add(rewardedSuccess);
    rewardedFailBtn->onClick.Add(rewardedFail);
}

void EditorAdsService::EndRewardedAd(AdsLocation location, const Listener<>& callback, bool isCompleted) {
    UnbindRewardedButtons();
    SetShown(rewardedAdContainer, false);
    // The callback comes before the event, so listeners of OnCloseAd see whatever it has changed.
    callback();
    RaiseClose(AdsType::Rewarded, location, isCompleted);
}

// Both listeners go, whichever button was pressed, so that one ad can't end both as completed and
// as failed.
void EditorAdsService::UnbindRewardedButtons() {
    rewardedAdSuccessBtn->onClick.Remove(rewardedSuccess);
    rewardedFailBtn->onClick.Remove(rewardedFail);
}

void EditorAdsService::ShowBanner() {
    if (isSimulateAdsBehaviour) {
        SetShown(bannerAdsContainer, true);
    }
}

void EditorAdsService::HideBanner() {
    // Not tied to the simulation switch, so a banner already on screen can be hidden after
    // simulation is turned off.
    SetShown(bannerAdsContainer, false);
}

}  // namespace VantorGames::Monetization
