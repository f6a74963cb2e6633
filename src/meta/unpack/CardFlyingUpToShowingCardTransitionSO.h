#pragma once

#include <memory>

#include "engine/base/Vector.h"
#include "meta/unpack/OpenPackAnimationSM.h"
#include "presentation/statemachine/TransitionSO.h"

namespace Engine {
class RectTransform;
}

namespace VantorGames::UnpackAnimation {

/// Leads from a card's flight or drop to showing it: when the card arrives, or at once on a tap.
class CardFlyingUpToShowingCardTransitionSO : public EditableStateMachine::TransitionSO {
public:
    /// Fires on a tap, or on the first update in which the card is where it was sent.
    class CardFlyingUpEvent : public OpenPackAnimationSM::MouseClickEvent {
    public:
        void SetCard(Engine::Ref<Engine::RectTransform> rect);
        void Update() override;

    private:
        bool CheckCondition() const;

        Engine::Ref<Engine::RectTransform> cardFXRect;
        Engine::Vector2 targetCardPos;  ///< Where the card was when it was handed over.
    };

    std::shared_ptr<Machine::State::Transition> Transition() override { return BuildTransition(event); }
    /// [controller, the card's rectangle], handed over again whenever the card is sent somewhere else.
    void SetupTransition(const Engine::Payload& parameters) override;

private:
    std::shared_ptr<CardFlyingUpEvent> event = std::make_shared<CardFlyingUpEvent>();
};

}  // namespace VantorGames::UnpackAnimation
