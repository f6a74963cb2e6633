/*
 * Adds only the test of the sub-pack's kind and leaves the polling and the null checks to
 * SubPackKindEvent. SetupTransition gives the controller to the same event object from which
 * Transition builds, so both work on one shared event.
 */
#pragma once

#include <memory>

#include "meta/unpack/SubPackKindEvent.h"
#include "presentation/statemachine/TransitionSO.h"

namespace VantorGames::UnpackAnimation {

/// Leads from Preparing to the drop of a packed sub-pack's bag.
class PrepareToDropBagTransitionSO : public EditableStateMachine::TransitionSO {
public:
    class PrepareToDropBagEvent : public SubPackKindEvent {
    protected:
        bool IsOfKind(const SubPackInfo& info) const override;
    };

    std::shared_ptr<Machine::State::Transition> Transition() override { return BuildTransition(event); }
    /// [controller]
    void SetupTransition(const Engine::Payload& parameters) override { event->Setup(parameters); }

private:
    std::shared_ptr<PrepareToDropBagEvent> event = std::make_shared<PrepareToDropBagEvent>();
};

}  // namespace VantorGames::UnpackAnimation
