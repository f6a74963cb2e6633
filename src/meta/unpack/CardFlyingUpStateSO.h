#pragma once

#include "meta/unpack/CardEffectStateSO.h"
#include "meta/unpack/NewItemRecord.h"

namespace VantorGames::UnpackAnimation {

/// Makes the next card of a bag jump out of it: the bag opens, and the card rises to its place on an effect.
/// A new item's card rises to the middle, and the bag makes way for it.
class CardFlyingUpStateSO : public CardEffectStateSO {
public:
    static void Describe(Engine::Type<CardFlyingUpStateSO>& type);

    /// Listens for the items that openings unlock from here on.
    void SetupState(const Engine::Payload& parameters) override;
    void StateEnable() override;
    /// The card's arrival is the transition's to see.
    void StateUpdate() override {}
    /// Lands the card at once and lets the bag's animation hurry on.
    void StateDisable() override;

private:
    void OnGetNewGearUnlock(const Engine::Payload& eventData);
    void OnUnpackDone();
    void ShowBag(bool isNewItem, int cardIndex) const;
    void HandCardToTransitions() const;
    void StartFlight();

    float delayToFirstOpenCard = 0.4f;  ///< Seconds before the first card of a bag flies.
    float delayToOpenCard = 0.7f;       ///< Seconds before each later card flies.

    NewItemRecord newItemSOUnlocking;
    float cardDelay = 0;  ///< That of the card in flight.
};

}  // namespace VantorGames::UnpackAnimation
