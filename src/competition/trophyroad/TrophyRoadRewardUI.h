#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "competition/trophyroad/TrophyRoadSO.h"
#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "meta/items/RarityType.h"
#include "meta/shop/ShopProductSO.h"

class PPrefBoolVariable;
class RandomCardUI;

namespace Engine {
class Animator;
class AnimatorController;
class CanvasGroup;
class Image;
class TextGraphic;
}  // namespace Engine

namespace VantorGames::UnpackAnimation {
class AbstractCardController;
}

namespace VantorGames::PvP::TrophyRoad {

/// The reward of one milestone on the road: the cards that it grants, coloured as the milestone stands
/// (locked, unlocked, claimed), with a claim button while it can be claimed, a check mark once it is, and
/// the first time a reward can be claimed a hand that points at it. A claim grants the very cards shown.
class TrophyRoadRewardUI : public Engine::Component {
public:
    /// The colours of one state.
    struct ColorsSetup {
        static void Describe(Engine::Type<ColorsSetup>& type);

        Engine::Color backgroundColor = Engine::Color::White();
        Engine::Color leftColor = Engine::Color::White();
    };

    using Milestone = TrophyRoadSO::Milestone;
    using Cards = TrophyRoadSO::Cards;

    static void Describe(Engine::Type<TrophyRoadRewardUI>& type);

    /// A milestone is shown and it is unlocked or claimed.
    bool Unlocked() const;
    bool Claimed() const;
    float UpdateUIAnimDuration() const { return updateUIAnimDuration; }

    /// Shows this milestone from now on, with cards made for it once.
    virtual void Setup(std::shared_ptr<Milestone> value);
    /// Reaches the milestone's look in the next tween update, without animation.
    virtual void UpdateUIImmediately();
    /// Changes the look to the milestone's state over that many seconds.
    virtual Engine::Routine CRPlayUpdatingUIAnimation(float duration);
    /// Starts the animated change on this view; the routine runs by itself.
    Engine::RoutineHandle CRUpdateUIAnimation();

    /// Bound to the claim button.
    void Claim();

protected:
    void OnWake() override;
    void OnDestroy() override;

    virtual void HandleClaimed();
    virtual void GenerateCardsUI();
    virtual void GenerateExplicitCards();
    virtual void GenerateRandomCards();
    /// A count of the item's rarity, rounded half to even; false for an item that an explicit card shows.
    virtual bool TryGenerateRandomCardsInfo(const Engine::Ref<ItemSO>& item,
                                            const ShopProductSO::DiscountableValue& amount,
                                            RarityType& rarity, int& count);

private:
    void UnsubEvents();
    void ClearTweens();
    void CreateAnchorsBothSides();
    /// Puts a new card view under the latest left anchor.
    void PlaceNewCard(Engine::Ref<Engine::RectTransform> card);
    bool IsClaimable() const;
    const ColorsSetup& TargetColors() const;
    /// The pictures of the card views, without those that belong to a text.
    std::vector<Engine::Ref<Engine::Image>> CardImages() const;
    /// One step of the animated change, `t` from 0 to 1, from the colours that the change started from.
    void ShowStep(float t, bool isClaimable, Engine::Color background, Engine::Color left,
                  const std::vector<Engine::Ref<Engine::Image>>& images);
    void PlaceCards(bool onTheRight);
    void UpdateTutorialHand(bool isClaimable);

    Engine::Ref<Engine::Image> backgroundImage;
    Engine::Ref<Engine::Image> leftBackgroundImage;
    Engine::Ref<Engine::Image> lockImage;
    Engine::Ref<Engine::TextGraphic> claimText;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Image> checkImage;
    ColorsSetup lockedColorsSetup;
    ColorsSetup unlockedColorsSetup;
    ColorsSetup claimedColorsSetup;
    Engine::Ref<VantorGames::UnpackAnimation::AbstractCardController> cardControllerPrefab;
    Engine::Ref<RandomCardUI> randomCardPrefab;
    float cardScale = 1;
    Engine::Ref<Engine::RectTransform> leftCardAnchorBase;
    Engine::Ref<Engine::RectTransform> rightCardAnchorBase;
    Engine::Color lockedCardColor = Engine::Color::White();
    float updateUIAnimDuration = 0.5f;  ///< Seconds.
    Engine::Ref<PPrefBoolVariable> PPrefFTUEClaimReward;
    Engine::Ref<Engine::Animator> tutorialHandPrefab;
    Engine::Ref<Engine::AnimatorController> animatorController;
    Engine::Ref<Engine::RectTransform> handContainer;

    std::shared_ptr<Milestone> milestone;
    std::optional<Cards> cards;
    std::vector<Engine::Ref<Engine::RectTransform>> cardControllers;
    std::vector<Engine::Ref<Engine::RectTransform>> leftCardAnchors;
    std::vector<Engine::Ref<Engine::RectTransform>> rightCardAnchors;
    Engine::Ref<Engine::Animator> handInstance;
    std::vector<Engine::Tween> tweens;
};

}  // namespace VantorGames::PvP::TrophyRoad
