#pragma once

#include <memory>

#include "engine/object/CallbackList.h"
#include "presentation/statemachine/StateMachineEvent.h"
#include "presentation/statemachine/TransitionSO.h"

namespace VantorGames::UnpackAnimation {

class OfferNewBagUI;

/// Leads from an offered bag to its cards once the offer's rewarded ad has run to its end.
class OfferBagToCardFlyingUpTransitionSO : public EditableStateMachine::TransitionSO {
public:
    /// Fires on the offer panel's signal, listening to it only while enabled.
    class OfferBagToCardFlyingUpEvent : public Machine::Event {
    public:
        void SetOfferUI(Engine::Ref<OfferNewBagUI> value) { offerUI = value; }
        void SetCallback(Engine::Listener<> value) { callback = std::move(value); }

        void Enable() override;
        void Disable() override;

    protected:
        /// The signal heard: the panel's OnRVWatched.
        virtual Engine::CallbackList<>& Signal(OfferNewBagUI& panel) const;
        virtual void SubEvents();
        virtual void UnsubEvents();
        void HandleEventRaised();

    private:
        Engine::Ref<OfferNewBagUI> offerUI;
        Engine::Listener<> callback;
    };

    OfferBagToCardFlyingUpTransitionSO();

    std::shared_ptr<Machine::State::Transition> Transition() override { return BuildTransition(event); }
    /// [offer panel, controller]; only the panel is kept.
    void SetupTransition(const Engine::Payload& parameters) override;

protected:
    /// For a transition that hears another of the panel's signals.
    explicit OfferBagToCardFlyingUpTransitionSO(std::shared_ptr<OfferBagToCardFlyingUpEvent> event);

private:
    std::shared_ptr<OfferBagToCardFlyingUpEvent> event;
};

}  // namespace VantorGames::UnpackAnimation
