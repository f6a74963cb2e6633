#pragma once

#include "engine/scene/Component.h"
#include "shell/ads/IAdvertising.h"

namespace VantorGames::Monetization {

/// The component that content links an ads manager to. By itself it is never ready, and showing an ad
/// only logs: no callback runs and no event is raised.
class AbstractAdsService : public Engine::Component, public IAdvertising {
public:
    static void Describe(Engine::Type<AbstractAdsService>& type);

    bool Initialized() const { return initialized; }
    void SetInitialized(bool value) { initialized = value; }

    bool HasInitialized() const override { return hasInitialized; }
    bool IsReadyInterstitial() const override { return false; }
    bool IsReadyRewarded() const override { return false; }
    bool IsReadyBanner() const override { return false; }

    void ShowInterstitialAd(AdsLocation location, Engine::Listener<> onCompleted,
                            const std::vector<std::string>& parameters) override;
    void ShowRewardedAd(AdsLocation location, Engine::Listener<> onCompleted, Engine::Listener<> onFailed,
                        Engine::Listener<bool> onRVAvailable,
                        const std::vector<std::string>& parameters) override;
    void ShowBanner() override;
    void HideBanner() override;

protected:
    bool hasInitialized = false;

private:
    bool initialized = false;
};

}  // namespace VantorGames::Monetization
