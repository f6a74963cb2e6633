#pragma once

#include "meta/unpack/CardEffectStateSO.h"

namespace VantorGames::UnpackAnimation {

/// Drops the next loose card in from above, on an effect, to the place where the effect was authored: every
/// card drops there.
class CardDropDownStateSO : public CardEffectStateSO {
public:
    static void Describe(Engine::Type<CardDropDownStateSO>& type);

    void SetupState(const Engine::Payload& parameters) override;
    void StateEnable() override;
    /// The card's arrival is the transition's to see.
    void StateUpdate() override {}
    /// Lands the card at once.
    void StateDisable() override;
};

}  // namespace VantorGames::UnpackAnimation
