#pragma once

/// The trophy road's codes on the bus. Both carry an empty array.
enum class TrophyRoadEventCode {
    /// Opens the road's screen: after a return from a match that reached a milestone, and again when a
    /// claimed reward has been shown.
    OnTrophyRoadOpened,
    /// The road's screen was closed; the home button counts its rewards again.
    OnTrophyRoadClosed,
};
