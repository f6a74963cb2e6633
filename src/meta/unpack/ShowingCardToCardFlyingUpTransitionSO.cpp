/*
 * Replaces only the base event's match test: groups must remain and cardPlace must differ from
 * NonPack. For one sub-pack, this test and the drop-in transition's therefore exclude each other.
 */
#include "meta/unpack/ShowingCardToCardFlyingUpTransitionSO.h"

namespace VantorGames::UnpackAnimation {

bool ShowingCardToCardFlyingUpTransitionSO::ShowingCardToFlyingUpEvent::IsMatchCondition() const {
    const auto info = Controller() ? Controller()->CurrentSubPackInfo() : nullptr;
    return info && Controller()->RemainingItemAmount() > 0 && info->cardPlace != CardPlace::NonPack;
}

ShowingCardToCardFlyingUpTransitionSO::ShowingCardToCardFlyingUpTransitionSO()
    : ShowingCardToSummaryTransitionSO(std::make_shared<ShowingCardToFlyingUpEvent>()) {}

}  // namespace VantorGames::UnpackAnimation
