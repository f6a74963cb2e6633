#pragma once

#include <string>
#include <vector>

#include "engine/object/Listener.h"
#include "shell/ads/AdsType.h"

namespace VantorGames::Monetization {

/// What the game asks of an ads service. The callbacks belong to whoever asks, and do nothing once it is
/// destroyed; `parameters` are passed on to the ad network as they are.
class IAdvertising {
public:
    virtual ~IAdvertising() = default;

    virtual bool HasInitialized() const = 0;
    virtual bool IsReadyInterstitial() const = 0;
    virtual bool IsReadyRewarded() const = 0;
    virtual bool IsReadyBanner() const = 0;

    virtual void ShowInterstitialAd(AdsLocation location, Engine::Listener<> onCompleted,
                                    const std::vector<std::string>& parameters) = 0;
    /// `onRVAvailable` hears whether there was an ad to show at all.
    virtual void ShowRewardedAd(AdsLocation location, Engine::Listener<> onCompleted,
                                Engine::Listener<> onFailed, Engine::Listener<bool> onRVAvailable,
                                const std::vector<std::string>& parameters) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
};

}  // namespace VantorGames::Monetization
