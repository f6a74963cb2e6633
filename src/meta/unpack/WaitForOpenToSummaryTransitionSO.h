/*
 * Builds its transition on the controller's skip event, where the way to the flying card uses a
 * click event.
 */
#pragma once

#include <memory>

#include "meta/unpack/OpenPackAnimationSM.h"
#include "presentation/statemachine/TransitionSO.h"

namespace VantorGames::UnpackAnimation {

/// Skips from the waiting bag straight to its summary.
class WaitForOpenToSummaryTransitionSO : public EditableStateMachine::TransitionSO {
public:
    std::shared_ptr<Machine::State::Transition> Transition() override { return BuildTransition(event); }
    /// [controller]
    void SetupTransition(const Engine::Payload& parameters) override;

private:
    // Made together with the object, so Transition() has an event to pass on even before
    // SetupTransition.
    std::shared_ptr<OpenPackAnimationSM::SkipEvent> event =
        std::make_shared<OpenPackAnimationSM::SkipEvent>();
};

}  // namespace VantorGames::UnpackAnimation
