/*
 * Builds the card views of a milestone's reward and moves the whole view to the look of the
 * milestone's state. Setup takes the cards from the milestone, subscribes to its claim event,
 * creates the views and then updates the look; a claim comes back through HandleClaimed, which
 * updates it again. Every update runs through CRPlayUpdatingUIAnimation, which tweens colours and
 * scales and then sets the button, check mark, card side and tutorial hand. cardControllers and
 * the two anchor lists grow together, so one index names a card and its place on either side.
 */
#include "competition/trophyroad/TrophyRoadRewardUI.h"

#include <algorithm>

#include "competition/trophyroad/RandomCardUI.h"
#include "core/helpers/extensions/NumberExtensions.h"
#include "core/persistence/PPrefVariables.h"
#include "engine/animation/Animator.h"
#include "engine/base/Numbers.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Type.h"
#include "engine/scene/RectTransform.h"
#include "engine/text/TextGraphic.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "meta/gacha/DuplicateGachaCardsGroup.h"
#include "meta/gacha/GachaCard_GachaItem.h"
#include "meta/gacha/GachaItemSO.h"
#include "meta/items/ItemSOHelper.h"
#include "meta/unpack/AbstractCardController.h"

using namespace Engine;
using GachaSystem::Core::GachaCard_GachaItem;
using VantorGames::UnpackAnimation::AbstractCardController;

namespace VantorGames::PvP::TrophyRoad {

namespace {

void SetScale(Ref<Component> component, float scale) {
    if (component) {
        component->GetTransform()->SetLocalScale(Vector3(scale));
    }
}

}  // namespace

void TrophyRoadRewardUI::ColorsSetup::Describe(Type<ColorsSetup>& type) {
    type.Field("backgroundColor", &ColorsSetup::backgroundColor);
    type.Field("leftColor", &ColorsSetup::leftColor);
}

void TrophyRoadRewardUI::Describe(Type<TrophyRoadRewardUI>& type) {
    type.Field("backgroundImage", &TrophyRoadRewardUI::backgroundImage);
    type.Field("leftBackgroundImage", &TrophyRoadRewardUI::leftBackgroundImage);
    type.Field("lockImage", &TrophyRoadRewardUI::lockImage);
    type.Field("claimText", &TrophyRoadRewardUI::claimText);
    type.Field("canvasGroup", &TrophyRoadRewardUI::canvasGroup);
    type.Field("checkImage", &TrophyRoadRewardUI::checkImage);
    type.Field("lockedColorsSetup", &TrophyRoadRewardUI::lockedColorsSetup);
    type.Field("unlockedColorsSetup", &TrophyRoadRewardUI::unlockedColorsSetup);
    type.Field("claimedColorsSetup", &TrophyRoadRewardUI::claimedColorsSetup);
    type.Field("cardControllerPrefab", &TrophyRoadRewardUI::cardControllerPrefab);
    type.Field("randomCardPrefab", &TrophyRoadRewardUI::randomCardPrefab);
    type.Field("cardScale", &TrophyRoadRewardUI::cardScale);
    type.Field("leftCardAnchorBase", &TrophyRoadRewardUI::leftCardAnchorBase);
    type.Field("rightCardAnchorBase", &TrophyRoadRewardUI::rightCardAnchorBase);
    type.Field("lockedCardColor", &TrophyRoadRewardUI::lockedCardColor);
    type.Field("updateUIAnimDuration", &TrophyRoadRewardUI::updateUIAnimDuration);
    type.Field("pPrefFTUEClaimReward", &TrophyRoadRewardUI::PPrefFTUEClaimReward);
    type.Field("tutorialHandPrefab", &TrophyRoadRewardUI::tutorialHandPrefab);
    type.Field("animatorController", &TrophyRoadRewardUI::animatorController);
    type.Field("handContainer", &TrophyRoadRewardUI::handContainer);
    type.Operation("Claim", &TrophyRoadRewardUI::Claim);
    type.Operation("UpdateUIImmediately", &TrophyRoadRewardUI::UpdateUIImmediately);
}

// A claimed milestone counts as unlocked here whatever its own Unlocked says, so code that tells
// the two states apart has to ask Claimed first, as TargetColors does.
bool TrophyRoadRewardUI::Unlocked() const {
    return milestone && (milestone->Unlocked() || milestone->Claimed());
}

bool TrophyRoadRewardUI::Claimed() const {
    return milestone && milestone->Claimed();
}

bool TrophyRoadRewardUI::IsClaimable() const {
    return milestone && milestone->Unlocked() && !milestone->Claimed();
}

void TrophyRoadRewardUI::OnWake() {
    // Without a milestone both Unlocked and Claimed are false, so a view that has not been set up
    // yet takes the locked look.
    UpdateUIImmediately();
}

void TrophyRoadRewardUI::OnDestroy() {
    UnsubEvents();
}

// The milestone is shared and can outlive this view or its place in it, so the handler has to come
// off both on destruction and before another milestone is taken.
void TrophyRoadRewardUI::UnsubEvents() {
    if (milestone) {
        milestone->OnClaimed.Remove({this, &TrophyRoadRewardUI::HandleClaimed});
    }
}

void TrophyRoadRewardUI::Setup(std::shared_ptr<Milestone> value) {
    // Has to run before the assignment, because UnsubEvents finds the old milestone through the
    // member.
    UnsubEvents();
    milestone = std::move(value);
    // Fetched once and kept, since Claim hands this same set back to the milestone; fetching again
    // there could grant other cards than those on show.
    cards = milestone ? milestone->GetCards() : std::nullopt;
    if (milestone) {
        milestone->OnClaimed.Add({this, &TrophyRoadRewardUI::HandleClaimed});
    }
    // The views have to exist before the update, which collects their images at its start and
    // places them at its end.
    GenerateCardsUI();
    UpdateUIImmediately();
}

void TrophyRoadRewardUI::HandleClaimed() {
    UpdateUIImmediately();
}

// Leaves the look alone; that changes in HandleClaimed, once the milestone raises OnClaimed.
void TrophyRoadRewardUI::Claim() {
    if (milestone) {
        milestone->TryClaimCards(cards);
    }
}

void TrophyRoadRewardUI::GenerateCardsUI() {
    GenerateExplicitCards();
    GenerateRandomCards();
}

// Adds one anchor on each side for the card about to be made, so that the card can later change
// sides without a new anchor. The copies go beside their base and are switched on, as the base
// itself may be an inactive template.
void TrophyRoadRewardUI::CreateAnchorsBothSides() {
    for (const auto& [base, anchors] : {std::pair(leftCardAnchorBase, &leftCardAnchors),
                                        std::pair(rightCardAnchorBase, &rightCardAnchors)}) {
        const Ref<RectTransform> anchor = Instantiate(base, {.parent = base->GetObject()->Parent()});
        anchor->GetObject()->SetActive(true);
        anchors->push_back(anchor);
    }
}

// Expects the card to be parented to its anchor already, so that local position zero puts it right
// on the anchor. It has to be called once for each CreateAnchorsBothSides, or the card and anchor
// indexes drift apart.
void TrophyRoadRewardUI::PlaceNewCard(Ref<RectTransform> card) {
    card->SetLocalPosition(Vector3(0));
    card->SetLocalScale(Vector3(cardScale));
    cardControllers.push_back(card);
}

void TrophyRoadRewardUI::GenerateExplicitCards() {
    if (!cards) {
        return;
    }
    // There is one view for each group and not for each card, so a group of three equal cards
    // takes a single pair of anchors.
    for (const auto& group : GachaSystem::Core::GachaSystemExtension::GroupDuplicate(*cards)) {
        CreateAnchorsBothSides();
        const Ref<AbstractCardController> card =
            Instantiate(cardControllerPrefab, {.parent = leftCardAnchors.back()->GetObject()});
        card->Setup(group, true);
        PlaceNewCard(card->GetRectTransform());
    }
}

void TrophyRoadRewardUI::GenerateRandomCards() {
    const Ref<ShopProductSO> product = milestone ? milestone->Reward() : nullptr;
    if (!product) {
        return;
    }
    for (const auto& [item, amount] : product->GeneralItems()) {
        RarityType rarity = RarityType::Common;
        int count = 0;
        if (!TryGenerateRandomCardsInfo(item, amount, rarity, count)) {
            // Skipping comes before the anchors are made; otherwise an item without a view would
            // leave an empty anchor and shift the cards after it.
            continue;
        }
        CreateAnchorsBothSides();
        const Ref<RandomCardUI> card =
            Instantiate(randomCardPrefab, {.parent = leftCardAnchors.back()->GetObject()});
        card->Setup(rarity, count);
        PlaceNewCard(card->GetRectTransform());
    }
}

bool TrophyRoadRewardUI::TryGenerateRandomCardsInfo(const Ref<ItemSO>& item,
                                                    const ShopProductSO::DiscountableValue& amount,
                                                    RarityType& rarity, int& count) {
    // The card factory makes item cards of gacha items, which show as explicit cards already.
    const bool isShownAsCards = cards && std::ranges::any_of(*cards, [&item](const auto& card) {
                                    const auto itemCard =
                                        std::dynamic_pointer_cast<GachaCard_GachaItem>(card);
                                    return itemCard && Ref<ItemSO>(itemCard->GachaItemSO()) == item;
                                });
    if (!item || isShownAsCards) {
        return false;
    }
    rarity = ItemSOHelper::GetRarityType(*item);
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
    count = ExtensionMethods::RoundToInt(amount.value);
    return true;
}

void TrophyRoadRewardUI::UpdateUIImmediately() {
    // Ends a change that is still waiting for its tween, so that its closing steps cannot run
    // after those of the new one. The old tween itself is killed by ClearTweens when the new
    // routine starts.
    StopAllRoutines();
    StartRoutine(CRPlayUpdatingUIAnimation(0));
}

RoutineHandle TrophyRoadRewardUI::CRUpdateUIAnimation() {
    return StartRoutine(CRPlayUpdatingUIAnimation(updateUIAnimDuration));
}

void TrophyRoadRewardUI::ClearTweens() {
    for (const Tween& tween : tweens) {
        tween.Kill();
    }
    tweens.clear();
}

const TrophyRoadRewardUI::ColorsSetup& TrophyRoadRewardUI::TargetColors() const {
    if (Claimed()) {
        return claimedColorsSetup;
    }
    return Unlocked() ? unlockedColorsSetup : lockedColorsSetup;
}

// Collects the images that ShowStep tints. Images without a sprite are left out, and so are those
// under a text, which would otherwise take the card colour; the search covers inactive parents so
// that a hidden text counts too.
std::vector<Ref<Image>> TrophyRoadRewardUI::CardImages() const {
    std::vector<Ref<Image>> images;
    for (const Ref<RectTransform>& card : cardControllers) {
        if (!card) {
            continue;
        }
        for (const Ref<Image>& image : card->GetObject()->GetComponentsInChildren<Image>()) {
            const bool belongsToText =
                static_cast<bool>(image->GetComponentInParent<TextGraphic>(Search::IncludeInactive));
            if (image->GetSprite() && !belongsToText) {
                images.push_back(image);
            }
        }
    }
    return images;
}

Routine TrophyRoadRewardUI::CRPlayUpdatingUIAnimation(float duration) {
    // The old tween has to go before the colours are read, or it would go on writing to the same
    // images. The change then starts from whatever colours are on screen, even halfway through an
    // earlier change.
    ClearTweens();
    const bool isClaimable = IsClaimable();
    const Color background = backgroundImage ? backgroundImage->GetColor() : Color();
    const Color left = leftBackgroundImage ? leftBackgroundImage->GetColor() : Color();
    const std::vector<Ref<Image>> images = CardImages();

    // The start colours and the image list are captured by value, so the step function does not
    // depend on the locals of this coroutine.
    const Tween factor = Tweens::Between(this, 0.0f, 1.0f, duration, [=, this](float t) {
        ShowStep(t, isClaimable, background, left, images);
    });
    tweens.push_back(factor);
    co_await factor.Finished();

    // From here on the steps wait for the tween to end. The button takes the claimable state read
    // at the start, in line with the label's scale, while Claimed is read afresh for the check
    // mark and the card side.
    if (canvasGroup) {
        canvasGroup->SetInteractable(isClaimable);
    }
    if (checkImage) {
        checkImage->GetObject()->SetActive(Claimed());
    }
    PlaceCards(Claimed());
    UpdateTutorialHand(isClaimable);
}

void TrophyRoadRewardUI::ShowStep(float t, bool isClaimable, Color background, Color left,
                                  const std::vector<Ref<Image>>& images) {
    t = Clamp01(t);
    const ColorsSetup& target = TargetColors();
    if (backgroundImage) {
        backgroundImage->SetColor(Lerp(background, target.backgroundColor, t));
    }
    if (leftBackgroundImage) {
        leftBackgroundImage->SetColor(Lerp(left, target.leftColor, t));
    }
    // How far the unlocked look is reached: it rises with t when unlocked or claimed and falls
    // when locked. At t = 0.25 an unlocked milestone has its cards a quarter of the way from
    // lockedCardColor to white and the lock at scale 0.75; a locked one has 0.75 and 0.25 instead.
    const float reached = Unlocked() ? t : 1 - t;
    for (const Ref<Image>& image : images) {
        if (image) {
            image->SetColor(Lerp(lockedCardColor, Color::White(), reached));
        }
    }
    SetScale(lockImage, 1 - reached);
    // The label follows the state that the button will take at the end, even if the milestone unlocks
    // meanwhile: a full label on a button that stays shut would ask for a claim that cannot be made.
    SetScale(claimText, isClaimable ? t : 1 - t);
}

// Moves each card to the anchor of its own index on the chosen side, so the third card goes to the
// third anchor. A missing card is skipped but keeps its index, leaving the others in place, and a
// repeated call for the same side gives the same result.
void TrophyRoadRewardUI::PlaceCards(bool onTheRight) {
    const auto& anchors = onTheRight ? rightCardAnchors : leftCardAnchors;
    for (size_t index = 0; index < cardControllers.size() && index < anchors.size(); ++index) {
        const Ref<RectTransform> card = cardControllers[index];
        if (!card) {
            continue;
        }
        card->GetObject()->SetParent(anchors[index]->GetObject(), Keep::LocalPlacement);
        card->SetLocalPosition(Vector3(0));
        card->SetLocalRotation(Quaternion());
        card->SetLocalScale(Vector3(cardScale));
    }
}

void TrophyRoadRewardUI::UpdateTutorialHand(bool isClaimable) {
    // The hand appears only while the stored flag is still false. The flag is set as soon as the
    // hand is made, not when the reward is claimed, so another view that reads the same variable
    // makes no second hand.
    if (isClaimable && PPrefFTUEClaimReward && !PPrefFTUEClaimReward->GetValue() && tutorialHandPrefab) {
        handInstance =
            Instantiate(tutorialHandPrefab, {.parent = handContainer ? handContainer->GetObject() : nullptr});
        handInstance->SetController(animatorController);
        PPrefFTUEClaimReward->SetValue(true);
        return;
    }
    // A hand already on show stays through further updates while the reward can be claimed, and
    // goes with the first update that finds it cannot. Clearing the reference keeps later updates
    // from destroying it again.
    if (!isClaimable && handInstance) {
        Destroy(handInstance->GetObject());
        handInstance = nullptr;
    }
}

}  // namespace VantorGames::PvP::TrophyRoad
