#pragma once

namespace VantorGames::UnpackAnimation {

/// Where the cards of a sub-pack come from, which decides how they are shown.
enum class CardPlace {
    NonPack,     ///< Loose cards, with no pack model: they drop in one by one.
    NormalPack,  ///< A pack given outright: its bag drops and the cards fly out of it.
    OfferPack,   ///< A pack offered for a rewarded ad; its cards are granted only once the ad has run.
};

}  // namespace VantorGames::UnpackAnimation
