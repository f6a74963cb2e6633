#pragma once

#include <optional>
#include <vector>

#include "engine/tween/Tween.h"
#include "meta/gacha/DuplicateGachaCardsGroup.h"
#include "meta/unpack/NewItemRecord.h"
#include "presentation/statemachine/StateSO.h"

namespace Engine {
class ParticleSystem;
class RectTransform;
class SceneObject;
class TextGraphic;
}  // namespace Engine

namespace VantorGames::UnpackAnimation {

class AbstractCardController;
class OpenPackAnimationSM;

/// Shows one group of cards in the card view with a burst of its rarity, and counts it as shown; after a
/// while a prompt asks for the tap that moves on. A new item's card is first a flash that grows, and only
/// then comes out with its name and "unlocked" in two lines.
class ShowingCardStateSO : public EditableStateMachine::StateSO {
public:
    static void Describe(Engine::Type<ShowingCardStateSO>& type);

    /// Listens for the items that openings unlock from here on, even without a controller.
    void SetupState(const Engine::Payload& parameters) override;
    void StateEnable() override;
    /// Brings the prompt once the card has shown long enough and its view has ended its reveal.
    void StateUpdate() override;
    void StateDisable() override;

    Engine::Ref<AbstractCardController> CardView() const { return cardControllerInstance; }
    /// The four effects, in the order of their templates.
    const std::vector<Engine::Ref<Engine::ParticleSystem>>& CardFXList() const { return cardFXList; }

protected:
    virtual void ShowCTA();
    /// The burst of the card's rarity: one for Epic, one for Legendary, the ordinary one for all others.
    virtual Engine::Ref<Engine::ParticleSystem> GetCorrespondingShowingCardFX(
        const std::shared_ptr<GachaSystem::Core::GachaCard>& card) const;
    virtual void ShowGrowCardFX();
    virtual void HideGrowCardFX();
    /// The item's name grows in from large, and "unlocked" follows it, each leaving a fading glow behind.
    virtual void ShowTitleNewGachaCard();
    virtual void HideTitleNewGachaCard();

private:
    void OnGetNewGearUnlock(const Engine::Payload& eventData);
    void OnUnpackDone();
    bool TakeNewItem();
    void PlaceCard(Engine::Vector2 position) const;
    void StartNewItemFlash() const;
    void HidePrompt() const;
    void ShowCardView(bool isShown) const;
    Engine::Ref<Engine::ParticleSystem> GrowCardFX() const;
    void RevealUnlockedLine();
    /// A copy of the text that swells and fades away behind it.
    static Engine::Ref<Engine::SceneObject> Glow(Engine::Ref<Engine::TextGraphic> text);

    float minShowingCardTime = 1;  ///< Seconds of game time.
    Engine::Ref<AbstractCardController> cardControllerPrefab;
    /// Ordinary burst, Epic burst, Legendary burst, and the grow effect of a new item's card.
    std::vector<Engine::Ref<Engine::ParticleSystem>> cardFXPrefabs;

    bool isCTAShown = false;
    float elapsedTime = 0;
    Engine::Ref<OpenPackAnimationSM> controller;
    std::optional<GachaSystem::Core::DuplicateGachaCardsGroup> currentCard;
    Engine::Ref<AbstractCardController> cardControllerInstance;
    Engine::Ref<Engine::ParticleSystem> cardExplosionFX;
    Engine::Ref<Engine::TextGraphic> tapCTAText;
    std::vector<Engine::Ref<Engine::ParticleSystem>> cardFXList;
    Engine::Ref<Engine::RectTransform> cardControllerInstanceRect;
    bool isNewGachaCard = false;
    Engine::TweenId titleGachaCardID = Engine::TweenId::None;
    Engine::TweenId unlockedGachaCardID = Engine::TweenId::None;
    Engine::Ref<Engine::SceneObject> titleGlowingObject;
    Engine::Ref<Engine::SceneObject> unlockedGlowingObject;
    NewItemRecord newItemSOUnlocking;
};

}  // namespace VantorGames::UnpackAnimation
