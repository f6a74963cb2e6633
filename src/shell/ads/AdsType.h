#pragma once

namespace VantorGames::Monetization {

/// The three kinds of ad.
enum class AdsType { Banner, Interstitial, Rewarded };

/// Where in the game an ad is offered. Ad reports carry it, so the numbers must not change.
enum class AdsLocation {
    None,
    RVFreeBoxIAPShop,
    RVFreeBoxMainScreen,
    RVFreeMoneyMainScreen,
    RVFreeMoneyPVPChooseArena,
    RV_PVPEndingVictory_DoubleMoney,
    RV_PVPEndingDefeated_GetBackMoney,
};

}  // namespace VantorGames::Monetization
