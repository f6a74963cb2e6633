/*
 * Replaces the finished ad with the no-thanks press as the signal heard; subscribing, triggering
 * and setup are inherited, and reach the press through this override.
 */
#include "meta/unpack/OfferBagToEndTransitionSO.h"

#include "meta/unpack/OfferNewBagUI.h"

using namespace Engine;

namespace VantorGames::UnpackAnimation {

CallbackList<>& OfferBagToEndTransitionSO::OfferBagToEndEvent::Signal(OfferNewBagUI& panel) const {
    return panel.OnNoThanksButtonClicked;
}

OfferBagToEndTransitionSO::OfferBagToEndTransitionSO()
    : OfferBagToCardFlyingUpTransitionSO(std::make_shared<OfferBagToEndEvent>()) {}

}  // namespace VantorGames::UnpackAnimation
