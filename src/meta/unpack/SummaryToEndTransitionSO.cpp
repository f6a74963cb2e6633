/*
 * Reverses the base event's sub-pack test and hands that event to the base, whose timing and setup
 * it keeps.
 */
#include "meta/unpack/SummaryToEndTransitionSO.h"

namespace VantorGames::UnpackAnimation {

bool SummaryToEndTransitionSO::SummaryToEndEvent::MatchCondition() const {
    return Controller() && Controller()->IsLastSubPack();
}

SummaryToEndTransitionSO::SummaryToEndTransitionSO()
    : SummaryToPrepareTransitionSO(std::make_shared<SummaryToEndEvent>()) {}

}  // namespace VantorGames::UnpackAnimation
