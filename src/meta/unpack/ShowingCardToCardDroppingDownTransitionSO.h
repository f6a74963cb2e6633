#pragma once

#include "meta/unpack/ShowingCardToSummaryTransitionSO.h"

namespace VantorGames::UnpackAnimation {

/// Leads from a shown loose card to the next one dropping in, on the same gated tap.
class ShowingCardToCardDroppingDownTransitionSO : public ShowingCardToSummaryTransitionSO {
public:
    class ShowingCardToFlyingUpEvent : public ShowingCardToSummaryEvent {
    protected:
        bool IsMatchCondition() const override;
    };

    ShowingCardToCardDroppingDownTransitionSO();
};

}  // namespace VantorGames::UnpackAnimation
