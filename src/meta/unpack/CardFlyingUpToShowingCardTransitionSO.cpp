/*
 * Ends a card's flight or drop by comparing, on each update, where the card is with the place it
 * had when handed over. SetCard reads that place at once, so it has to be called while the card
 * stands at its destination, before it is moved to its start.
 */
#include "meta/unpack/CardFlyingUpToShowingCardTransitionSO.h"

#include "engine/scene/RectTransform.h"

using namespace Engine;

namespace VantorGames::UnpackAnimation {

namespace {

/// Canvas units from the target within which a card has arrived.
constexpr float arrivalDistance = 0.01f;

}  // namespace

void CardFlyingUpToShowingCardTransitionSO::CardFlyingUpEvent::SetCard(Ref<RectTransform> rect) {
    cardFXRect = rect;
    // Without a rectangle the zero target is never compared, since CheckCondition fails first.
    targetCardPos = rect ? rect->AnchoredPosition() : Vector2();
}

void CardFlyingUpToShowingCardTransitionSO::CardFlyingUpEvent::Update() {
    if (Enabled() && CheckCondition()) {
        Trigger();
    }
}

bool CardFlyingUpToShowingCardTransitionSO::CardFlyingUpEvent::CheckCondition() const {
    return Controller() && cardFXRect &&
           glm::distance(cardFXRect->AnchoredPosition(), targetCardPos) < arrivalDistance;
}

void CardFlyingUpToShowingCardTransitionSO::SetupTransition(const Payload& parameters) {
    if (const auto controller = parameters.TryGet<OpenPackAnimationSM>(0)) {
        event->SetController(controller);
        event->SetCard(parameters.TryGet<RectTransform>(1));
    }
}

}  // namespace VantorGames::UnpackAnimation
