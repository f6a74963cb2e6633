#pragma once

#include <memory>

#include "presentation/statemachine/StateMachineEvent.h"
#include "presentation/statemachine/TransitionSO.h"

namespace VantorGames::UnpackAnimation {

class OpenPackAnimationSM;

/// Leads from Preparing to the drop of loose cards.
class PrepareToCardDropDownTransitionSO : public EditableStateMachine::TransitionSO {
public:
    /// Fires on the first update in which the current sub-pack is of the kind.
    class PrepareToCardDropDownEvent : public Machine::Event {
    public:
        void SetController(Engine::Ref<OpenPackAnimationSM> value) { controller = value; }
        void Update() override;

    private:
        bool CheckCondition() const;

        Engine::Ref<OpenPackAnimationSM> controller;
    };

    std::shared_ptr<Machine::State::Transition> Transition() override { return BuildTransition(event); }
    /// [controller]
    void SetupTransition(const Engine::Payload& parameters) override;

private:
    std::shared_ptr<PrepareToCardDropDownEvent> event = std::make_shared<PrepareToCardDropDownEvent>();
};

}  // namespace VantorGames::UnpackAnimation
