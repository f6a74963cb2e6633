#pragma once

namespace VantorGames::Monetization {

/// What an ads service tells the rest of the game. Every OnShowAd is followed by exactly one OnCloseAd.
enum class AdvertisingEventCode {
    /// [AdsType, AdsLocation]: an ad has covered the screen.
    OnShowAd,
    /// [AdsType, AdsLocation, bool: the ad ran to its end]: it has gone again.
    OnCloseAd,
};

}  // namespace VantorGames::Monetization
