/*
 * Narrows the timed bag event to offer packs, and holds its clock still during the first normal
 * sub-pack.
 */
#include "meta/unpack/DropBagToOfferBagTransitionSO.h"

#include "meta/unpack/OpenPackAnimationSM.h"

namespace VantorGames::UnpackAnimation {

bool DropBagToOfferBagTransitionSO::DropBagEvent::IsCounting() const {
    // The base check comes first because it establishes that there is a controller to ask.
    return BagDropTimeEvent::IsCounting() && !Controller()->IsFirstNormalSubPack();
}

bool DropBagToOfferBagTransitionSO::DropBagEvent::IsOfKind(const SubPackInfo& info) const {
    return info.cardPlace == CardPlace::OfferPack;
}

}  // namespace VantorGames::UnpackAnimation
