/*
 * Lets the timed bag event fire for normal packs alone; the base class keeps the time.
 */
#include "meta/unpack/DropBagToWaitForOpenTransitionSO.h"

#include "meta/unpack/SubPackInfo.h"

namespace VantorGames::UnpackAnimation {

bool DropBagToWaitForOpenTransitionSO::DropBagEvent::IsOfKind(const SubPackInfo& info) const {
    return info.cardPlace == CardPlace::NormalPack;
}

}  // namespace VantorGames::UnpackAnimation
