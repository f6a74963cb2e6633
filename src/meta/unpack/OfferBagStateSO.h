#pragma once

#include "presentation/statemachine/StateSO.h"

namespace Engine {
class Camera;
}

namespace VantorGames::UnpackAnimation {

class Bag;
class OfferNewBagUI;
class OpenPackAnimationSM;

/// Shows an offered bag with its offer: the player watches a rewarded ad for its cards, or turns it down.
class OfferBagStateSO : public EditableStateMachine::StateSO {
public:
    static void Describe(Engine::Type<OfferBagStateSO>& type);

    /// Also makes the offer panel, once for each controller that wakes.
    void SetupState(const Engine::Payload& parameters) override;
    void StateEnable() override;
    void StateUpdate() override {}
    void StateDisable() override;

    virtual bool HasSetup() const;
    /// The ad has run to its end: the offer's cards are granted, before the cards fly.
    virtual void OnRVWatched();

private:
    Engine::Ref<OfferNewBagUI> offerNewBagUIPrefab;
    float camRotateToEndRotDuration = 0;  ///< Seconds.

    Engine::Ref<OfferNewBagUI> offerNewBagUIInstance;
    Engine::Ref<OpenPackAnimationSM> controller;
    Engine::Ref<Bag> bagInstance;
    Engine::Ref<Engine::Camera> camera;
};

}  // namespace VantorGames::UnpackAnimation
