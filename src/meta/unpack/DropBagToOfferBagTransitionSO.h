#pragma once

#include <memory>

#include "meta/unpack/BagDropTimeEvent.h"
#include "presentation/statemachine/TransitionSO.h"

namespace VantorGames::UnpackAnimation {

/// Leads from the bag's drop to its offer, for an offered pack.
class DropBagToOfferBagTransitionSO : public EditableStateMachine::TransitionSO {
public:
    class DropBagEvent : public BagDropTimeEvent {
    protected:
        /// The time counts only for a sub-pack other than the opening's first given pack.
        bool IsCounting() const override;
        bool IsOfKind(const SubPackInfo& info) const override;
    };

    std::shared_ptr<Machine::State::Transition> Transition() override { return BuildTransition(event); }
    /// [controller, drop time]
    void SetupTransition(const Engine::Payload& parameters) override { event->Setup(parameters); }

private:
    std::shared_ptr<DropBagEvent> event = std::make_shared<DropBagEvent>();
};

}  // namespace VantorGames::UnpackAnimation
