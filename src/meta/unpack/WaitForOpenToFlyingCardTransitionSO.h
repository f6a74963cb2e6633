#pragma once

#include <memory>

#include "meta/unpack/OpenPackAnimationSM.h"
#include "presentation/statemachine/TransitionSO.h"

namespace VantorGames::UnpackAnimation {

/// Opens the waiting bag on a tap: its first card flies out.
class WaitForOpenToFlyingCardTransitionSO : public EditableStateMachine::TransitionSO {
public:
    std::shared_ptr<Machine::State::Transition> Transition() override { return BuildTransition(event); }
    /// [controller]
    void SetupTransition(const Engine::Payload& parameters) override;

private:
    std::shared_ptr<OpenPackAnimationSM::MouseClickEvent> event =
        std::make_shared<OpenPackAnimationSM::MouseClickEvent>();
};

}  // namespace VantorGames::UnpackAnimation
