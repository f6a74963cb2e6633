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

/// A state that brings the card on screen on an effect of its own: jumping out of the bag, or dropping in.
class CardEffectStateSO : public EditableStateMachine::StateSO {
public:
    static void Describe(Engine::Type<CardEffectStateSO>& type);

    Engine::Ref<Engine::RectTransform> CardFXRect() const;

protected:
    CardEffectStateSO() = default;

    /// Keeps the controller and its card layer, and makes the effect, hidden, under the controller's effect
    /// canvas; its place as made is `originalPos`. False, with nothing made, unless the first is the
    /// controller.
    bool SetupCardEffect(const Engine::Payload& parameters);
    /// Stops the card's moves, puts it back at `originalPos`, hides its effect and clears the darkening.
    void RestoreCard(Engine::Ref<Engine::RectTransform> rect);

    float cardJumpOutDuration = 0.3f;  ///< Seconds.
    float startYOffset = 800;          ///< Canvas units between where the card starts and its place.
    Engine::Ref<Engine::ParticleSystem> cardFXPrefab;

    Engine::Vector3 originalPos;
    Engine::Ref<Engine::CanvasGroup> unpackCanvasGroup;
    Engine::Ref<Engine::ParticleSystem> cardFXInstance;
    Engine::Ref<OpenPackAnimationSM> controller;
};

}  // namespace VantorGames::UnpackAnimation
