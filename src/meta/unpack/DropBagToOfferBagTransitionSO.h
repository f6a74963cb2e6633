#pragma once

#include <memory>

#include "presentation/statemachine/StateMachineEvent.h"
#include "presentation/statemachine/TransitionSO.h"

namespace VantorGames::UnpackAnimation {

class OpenPackAnimationSM;

/// Leads from the bag's drop to its offer, for an offered pack.
class DropBagToOfferBagTransitionSO : public EditableStateMachine::TransitionSO {
public:
    /// Fires once the bag has had its drop time, counted from the first update after its state starts.
    class DropBagEvent : public Machine::Event {
    public:
        void SetController(Engine::Ref<OpenPackAnimationSM> value) { controller = value; }
        void SetDropBagTime(float value) { dropBagTime = value; }

        void Enable() override;
        void Update() override;

    private:
        /// Counts this frame's time first.
        bool CheckCondition();

        Engine::Ref<OpenPackAnimationSM> controller;
        float dropBagTime = 0;  ///< Seconds of game time.
        float elapsedTime = 0;
    };

    std::shared_ptr<Machine::State::Transition> Transition() override { return BuildTransition(event); }
    /// [controller, drop time]
    void SetupTransition(const Engine::Payload& parameters) override;

private:
    std::shared_ptr<DropBagEvent> event = std::make_shared<DropBagEvent>();
};

}  // namespace VantorGames::UnpackAnimation
