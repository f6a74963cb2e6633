#pragma once

#include <memory>

#include "meta/gacha/GachaPack.h"
#include "shell/ads/AdsType.h"

namespace VantorGames::UnpackAnimation {

/// A pack that the opening offers for a rewarded ad, with the placement that the ad reports.
struct OfferGachaPack {
    std::shared_ptr<GachaSystem::Core::GachaPack> gachaPack;
    Monetization::AdsLocation offerRVAdsLocation = Monetization::AdsLocation::None;
};

}  // namespace VantorGames::UnpackAnimation
