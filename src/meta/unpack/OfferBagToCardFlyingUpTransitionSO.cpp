/*
 * Turns a signal of the offer panel into a state machine transition. SetupTransition hands the
 * panel to the event, which subscribes when enabled, and a raised signal then triggers the event
 * and runs its callback. Which signal is heard is decided by the virtual Signal alone, so a
 * derived event can reuse the rest.
 */
#include "meta/unpack/OfferBagToCardFlyingUpTransitionSO.h"

#include "meta/unpack/OfferNewBagUI.h"

using namespace Engine;

namespace VantorGames::UnpackAnimation {

using ThisEvent = OfferBagToCardFlyingUpTransitionSO::OfferBagToCardFlyingUpEvent;

void ThisEvent::Enable() {
    SubEvents();
    Machine::Event::Enable();
}

void ThisEvent::Disable() {
    UnsubEvents();
    Machine::Event::Disable();
}

CallbackList<>& ThisEvent::Signal(OfferNewBagUI& panel) const {
    return panel.OnRVWatched;
}

void ThisEvent::SubEvents() {
    if (offerUI) {
        Signal(*offerUI).Add({this, &ThisEvent::HandleEventRaised});
    }
}

void ThisEvent::UnsubEvents() {
    if (offerUI) {
        // Asks Signal again instead of remembering the list, so an override has to return the same
        // list for the same panel.
        Signal(*offerUI).Remove({this, &ThisEvent::HandleEventRaised});
    }
}

void ThisEvent::HandleEventRaised() {
    if (offerUI) {
        Trigger();
        callback();
    }
}

OfferBagToCardFlyingUpTransitionSO::OfferBagToCardFlyingUpTransitionSO()
    : OfferBagToCardFlyingUpTransitionSO(std::make_shared<OfferBagToCardFlyingUpEvent>()) {}

OfferBagToCardFlyingUpTransitionSO::OfferBagToCardFlyingUpTransitionSO(
    std::shared_ptr<OfferBagToCardFlyingUpEvent> event)
    : event(std::move(event)) {}

void OfferBagToCardFlyingUpTransitionSO::SetupTransition(const Payload& parameters) {
    if (const auto panel = parameters.TryGet<OfferNewBagUI>(0)) {
        event->SetOfferUI(panel);
    }
}

}  // namespace VantorGames::UnpackAnimation
