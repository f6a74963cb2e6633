#pragma once

#include "engine/ui/controls/Button.h"
#include "shell/ads/AbstractAdsService.h"

namespace VantorGames::Monetization {

/// Stands in for an ad network while the game is made and tested: with `isSimulateAdsBehaviour` on, an ad
/// is a panel on the screen whose buttons end it as a watched, skipped or failed ad would end; with it off,
/// every ad ends at once. Either way each OnShowAd is followed by one OnCloseAd.
class EditorAdsService : public AbstractAdsService {
public:
    static void Describe(Engine::Type<EditorAdsService>& type);

    bool HasInitialized() const override { return true; }
    bool IsReadyInterstitial() const override { return true; }
    /// Always, unless it simulates an ad network that has nothing to show.
    bool IsReadyRewarded() const override;
    bool IsReadyBanner() const override { return true; }

    void ShowInterstitialAd(AdsLocation location, Engine::Listener<> onCompleted,
                            const std::vector<std::string>& parameters) override;
    void ShowRewardedAd(AdsLocation location, Engine::Listener<> onCompleted, Engine::Listener<> onFailed,
                        Engine::Listener<bool> onRVAvailable,
                        const std::vector<std::string>& parameters) override;
    void ShowBanner() override;
    void HideBanner() override;

    bool RewardedAdsIsReady() const { return rewardedAdsIsReady; }
    /// Simulates a network that has run out of rewarded ads, or found new ones.
    void SetRewardedAdsIsReady(bool value) { rewardedAdsIsReady = value; }

private:
    void EndInterstitialAd(AdsLocation location, const Engine::Listener<>& onCompleted);
    void EndRewardedAd(AdsLocation location, const Engine::Listener<>& callback, bool isCompleted);
    void UnbindRewardedButtons();

    bool isSimulateAdsBehaviour = false;
    Engine::Ref<Engine::SceneObject> bannerAdsContainer;
    Engine::Ref<Engine::SceneObject> interstitialAdContainer;
    Engine::Ref<Engine::SceneObject> rewardedAdContainer;
    Engine::Ref<Engine::Button> interstitialAdOkayBtn;
    Engine::Ref<Engine::Button> rewardedAdSuccessBtn;
    Engine::Ref<Engine::Button> rewardedFailBtn;
    bool rewardedAdsIsReady = true;

    // What the panels' buttons were bound to for the ad on screen.
    Engine::Listener<> interstitialOkay;
    Engine::Listener<> rewardedSuccess;
    Engine::Listener<> rewardedFail;
};

}  // namespace VantorGames::Monetization
