#pragma once

#include "meta/unpack/OfferBagToCardFlyingUpTransitionSO.h"

namespace VantorGames::UnpackAnimation {

/// Ends the whole opening when the player turns an offered bag down.
class OfferBagToEndTransitionSO : public OfferBagToCardFlyingUpTransitionSO {
public:
    /// Fires on the panel's no-thanks press.
    class OfferBagToEndEvent : public OfferBagToCardFlyingUpEvent {
    protected:
        Engine::CallbackList<>& Signal(OfferNewBagUI& panel) const override;
    };

    OfferBagToEndTransitionSO();
};

}  // namespace VantorGames::UnpackAnimation
