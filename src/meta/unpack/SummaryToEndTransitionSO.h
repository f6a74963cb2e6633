#pragma once

#include "meta/unpack/SummaryToPrepareTransitionSO.h"

namespace VantorGames::UnpackAnimation {

/// Ends the opening from the last sub-pack's summary, on the same gated tap.
class SummaryToEndTransitionSO : public SummaryToPrepareTransitionSO {
public:
    class SummaryToEndEvent : public SummaryToPrepareEvent {
    protected:
        bool MatchCondition() const override;
    };

    SummaryToEndTransitionSO();
};

}  // namespace VantorGames::UnpackAnimation
