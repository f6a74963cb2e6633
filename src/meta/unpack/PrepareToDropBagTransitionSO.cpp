/*
 * Accepts a sub-pack for the bag drop when its cardPlace is anything other than NonPack.
 */
#include "meta/unpack/PrepareToDropBagTransitionSO.h"

#include "meta/unpack/SubPackInfo.h"

namespace VantorGames::UnpackAnimation {

bool PrepareToDropBagTransitionSO::PrepareToDropBagEvent::IsOfKind(const SubPackInfo& info) const {
    return info.cardPlace != CardPlace::NonPack;
}

}  // namespace VantorGames::UnpackAnimation
