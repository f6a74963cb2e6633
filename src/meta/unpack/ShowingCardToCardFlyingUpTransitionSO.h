#pragma once

#include "meta/unpack/ShowingCardToSummaryTransitionSO.h"

namespace VantorGames::UnpackAnimation {

/// Leads from a shown card to the next one flying out of the bag, on the same gated tap.
class ShowingCardToCardFlyingUpTransitionSO : public ShowingCardToSummaryTransitionSO {
public:
    class ShowingCardToFlyingUpEvent : public ShowingCardToSummaryEvent {
    protected:
        bool IsMatchCondition() const override;
    };

    ShowingCardToCardFlyingUpTransitionSO();
};

}  // namespace VantorGames::UnpackAnimation
