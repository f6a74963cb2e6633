/*
 * Lets the tap pass only while groups remain and the current sub-pack's cardPlace is NonPack. The
 * base event still checks the time and the reveal, and a missing sub-pack never matches.
 */
#include "meta/unpack/ShowingCardToCardDroppingDownTransitionSO.h"

namespace VantorGames::UnpackAnimation {

bool ShowingCardToCardDroppingDownTransitionSO::ShowingCardToFlyingUpEvent::IsMatchCondition() const {
    const auto info = Controller() ? Controller()->CurrentSubPackInfo() : nullptr;
    return info && Controller()->RemainingItemAmount() > 0 && info->cardPlace == CardPlace::NonPack;
}

ShowingCardToCardDroppingDownTransitionSO::ShowingCardToCardDroppingDownTransitionSO()
    : ShowingCardToSummaryTransitionSO(std::make_shared<ShowingCardToFlyingUpEvent>()) {}

}  // namespace VantorGames::UnpackAnimation
