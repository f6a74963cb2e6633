#pragma once

#include "core/helpers/Singleton.h"
#include "shell/ads/AbstractAdsService.h"

namespace VantorGames::Monetization {

/// The game's one way to ads. It passes questions and requests on to the service that content links it to,
/// shows the banner once that is ready, and holds the whole game still (time, sound, physics and haptics)
/// while an ad covers the screen.
class AdsManager : public Singleton<AdsManager> {
public:
    static void Describe(Engine::Type<AdsManager>& type);

    virtual bool HasInitialized() const;
    virtual bool IsReadyInterstitial() const;
    virtual bool IsReadyRewarded() const;
    virtual bool IsReadyBanner() const;

    virtual void ShowInterstitialAd(AdsLocation location, Engine::Listener<> onCompleted,
                                    const std::vector<std::string>& parameters);
    virtual void ShowRewardedAd(AdsLocation location, Engine::Listener<> onCompleted,
                                Engine::Listener<> onFailed, Engine::Listener<bool> onRVAvailable,
                                const std::vector<std::string>& parameters);
    /// Only when the banner is in use.
    virtual void ShowBanner();
    virtual void HideBanner();

    /// From an ad's opening to its closing.
    bool IsWatchingAd() const { return isWatchingAd; }
    Engine::Ref<AbstractAdsService> AdsService() const { return mobileAdsService; }

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void PauseGame();
    void ResumeGame();
    Engine::Routine ShowBannerWhenReady();

    Engine::Ref<AbstractAdsService> mobileAdsService;
    bool isUseBannerAd = false;
    bool isWatchingAd = false;
    float originTimeScale = 1;  ///< What the time scale goes back to when the ad closes.
};

}  // namespace VantorGames::Monetization
