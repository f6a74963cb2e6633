#pragma once

#include "engine/base/Vector.h"
#include "presentation/statemachine/StateSO.h"

namespace Engine {
class CanvasGroup;
class ParticleSystem;
class RectTransform;
}  // namespace Engine

namespace VantorGames::UnpackAnimation {

class OpenPackAnimationSM;

/// Drops the next loose card in from above, on an effect, to the place where the effect was authored.
class CardDropDownStateSO : public EditableStateMachine::StateSO {
public:
    static void Describe(Engine::Type<CardDropDownStateSO>& type);

    void SetupState(const Engine::Payload& parameters) override;
    void StateEnable() override;
    /// The card's arrival is the transition's to see.
    void StateUpdate() override {}
    /// Lands the card at once.
    void StateDisable() override;

    Engine::Ref<Engine::RectTransform> CardFXRect() const;

private:
    float cardJumpOutDuration = 0.3f;  ///< Seconds.
    float startYOffset = 800;          ///< Canvas units above its place that the card starts from.
    Engine::Ref<Engine::ParticleSystem> cardFXPrefab;

    Engine::Vector3 originalPos;  ///< As the effect was authored; every card drops there.
    Engine::Ref<Engine::CanvasGroup> unpackCanvasGroup;
    Engine::Ref<Engine::ParticleSystem> cardFXInstance;
    Engine::Ref<OpenPackAnimationSM> controller;
};

}  // namespace VantorGames::UnpackAnimation
