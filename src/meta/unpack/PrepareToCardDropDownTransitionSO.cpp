/*
 * Accepts a sub-pack when its cardPlace is NonPack, the exact opposite of the bag drop's test.
 */
#include "meta/unpack/PrepareToCardDropDownTransitionSO.h"

#include "meta/unpack/SubPackInfo.h"

namespace VantorGames::UnpackAnimation {

bool PrepareToCardDropDownTransitionSO::PrepareToCardDropDownEvent::IsOfKind(const SubPackInfo& info) const {
    return info.cardPlace == CardPlace::NonPack;
}

}  // namespace VantorGames::UnpackAnimation
