/*
 * Runs the display of one card group from entry to exit. SetupState creates the card view and the
 * effects once, hidden, and StateEnable then fills and places them for the current group. An
 * ordinary card appears at once with its burst, while a new item shows a flash and the grow effect
 * until StateUpdate finds both the time and the reveal complete and calls ShowCTA. StateDisable
 * stops whatever is still running, since a tap can end the state in the middle of a tween. The
 * unlock events fill newItemSOUnlocking, which StateEnable consults to tell the two cases apart.
 */
#include "meta/unpack/ShowingCardStateSO.h"

#include "core/events/GameEventHandler.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Type.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/routines/Time.h"
#include "engine/scene/RectTransform.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "meta/gacha/GachaItemSO.h"
#include "meta/items/ItemManagementEventCode.h"
#include "meta/items/ItemSOHelper.h"
#include "meta/items/NameItemModule.h"
#include "meta/items/RarityItemModule.h"
#include "meta/unpack/AbstractCardController.h"
#include "meta/unpack/OpenPackAnimationSM.h"
#include "meta/unpack/SetShown.h"
#include "meta/unpack/TransitionSetup.h"
#include "meta/unpack/UnpackEffects.h"
#include "meta/unpack/UnpackEventCode.h"
#include "shell/audio/SoundManager.h"

using namespace Engine;
using GachaSystem::Core::GachaCard;
using Quenloft::Events::GameEventHandler;

namespace VantorGames::UnpackAnimation {

namespace {

// The places of the effects in cardFXPrefabs.
constexpr size_t ordinaryBurst = 0;
constexpr size_t epicBurst = 1;
constexpr size_t legendaryBurst = 2;
constexpr size_t growEffect = 3;

constexpr float promptFadeDuration = 0.3f;  ///< Seconds.

// A new item's flash starts this large and fades over these seconds.
constexpr float flashScale = 5;
constexpr float flashFadeDuration = 2;

// The two-line title of a new item: each line waits, grows from titleStartScale while it fades in, and holds.
constexpr float titleDelay = 0.3f;
constexpr float titleRevealDuration = 0.5f;
constexpr float titleHold = 1;
constexpr float titleStartScale = 3;

// The glow that a line leaves: it starts faint and swells while it fades.
constexpr float glowAlpha = 0.4f;
// The fade is shorter than the growth and its end destroys the copy, so a glow is seen for only
// the first 0.5 of its 1 second of swelling.
constexpr float glowScale = 3;
constexpr float glowGrowDuration = 1;
constexpr float glowFadeDuration = 0.5f;

// Fades are started on the text and scalings on its transform, so both targets have to be killed.
void KillTweensOf(Ref<TextGraphic> text) {
    Tweens::Kill(text);
    Tweens::Kill(text->GetTransform());
}

}  // namespace

void ShowingCardStateSO::Describe(Type<ShowingCardStateSO>& type) {
    type.Base<StateSO>();
    type.Field("minShowingCardTime", &ShowingCardStateSO::minShowingCardTime);
    type.Field("cardControllerPrefab", &ShowingCardStateSO::cardControllerPrefab);
    type.Field("cardFXPrefabs", &ShowingCardStateSO::cardFXPrefabs);
}

void ShowingCardStateSO::SetupState(const Payload& parameters) {
    const GameEventHandler::ParamListener unlocked(this, &ShowingCardStateSO::OnGetNewGearUnlock);
    const GameEventHandler::Listener done(this, &ShowingCardStateSO::OnUnpackDone);
    // Removing both listeners before adding them keeps a repeated setup from handling one event
    // twice.
    GameEventHandler::RemoveActionEvent(ItemManagementEventCode::OnItemUnlocked, unlocked);
    GameEventHandler::RemoveActionEvent(UnpackEventCode::OnUnpackDone, done);
    GameEventHandler::AddActionEvent(ItemManagementEventCode::OnItemUnlocked, unlocked);
    GameEventHandler::AddActionEvent(UnpackEventCode::OnUnpackDone, done);
    newItemSOUnlocking.Clear();

    controller = parameters.TryGet<OpenPackAnimationSM>(0);
    if (!controller) {
        return;
    }
    tapCTAText = controller->TapCTA();
    if (cardControllerPrefab) {
        const Ref<CanvasGroup> ui = controller->UnpackUICanvasGroup();
        cardControllerInstance =
            Instantiate(cardControllerPrefab, {.parent = ui ? ui->GetObject() : Ref<SceneObject>()});
        cardControllerInstanceRect = cardControllerInstance->GetRectTransform();
        // The view stays hidden until StateEnable or ShowCTA brings it out.
        ShowCardView(false);
    }
    const Ref<Transform> fxCanvas = controller->FXCanvas();
    cardFXList.clear();
    for (const Ref<ParticleSystem> prefab : cardFXPrefabs) {
        const Ref<ParticleSystem> effect =
            prefab ? Instantiate(prefab, {.parent = fxCanvas ? fxCanvas->GetObject() : Ref<SceneObject>()})
                   : nullptr;
        if (effect) {
            effect->GetObject()->SetActive(false);
        }
        // A missing prefab still takes its place as null, because the effects are found by index:
        // with the second template empty, the Legendary burst is still at 2.
        cardFXList.push_back(effect);
    }
    // The transitions read these by position, with the card view at 1 and the minimum time at 2.
    // The view must therefore exist before this call.
    SetupTransitions(Transitions(), {controller, cardControllerInstance, minShowingCardTime});
}

void ShowingCardStateSO::OnGetNewGearUnlock(const Payload& eventData) {
    newItemSOUnlocking.Record(eventData);
}

// Unlocks recorded during one opening must not mark cards as new in the next.
void ShowingCardStateSO::OnUnpackDone() {
    newItemSOUnlocking.Clear();
}

void ShowingCardStateSO::StateEnable() {
    // With no card the entry ends here, and the empty currentCard also keeps StateUpdate from
    // bringing the prompt.
    currentCard = controller ? controller->CurrentGroupedCard() : std::nullopt;
    if (!currentCard) {
        return;
    }
    // This comes before the placing, because the card's position depends on whether the item is
    // new.
    isNewGachaCard = TakeNewItem();
    PlaceCard(NewItemRecord::CardTargetPosition(isNewGachaCard));
    HideGrowCardFX();
    HideTitleNewGachaCard();
    // The card is counted on entry, so the tap transitions see only what is left after it. With 2
    // remaining, entry leaves 1 and a tap leads to another card; with 1 remaining, entry leaves 0
    // and a tap leads to the summary.
    controller->SetRemainingItemAmount(controller->RemainingItemAmount() - 1);
    cardExplosionFX = GetCorrespondingShowingCardFX(currentCard->representativeCard);

    if (cardControllerInstance) {
        // The flag still says "ended" from the last StateDisable. Left so, it would let the prompt
        // and the tap through before this card's reveal is over.
        cardControllerInstance->SetIsAnimationEnded(false);
        cardControllerInstance->Setup(*currentCard, false);
        cardControllerInstance->ToggleTitleVisibility(!isNewGachaCard);
    }
    if (isNewGachaCard) {
        // The card itself waits for the prompt's moment.
        StartNewItemFlash();
        ShowGrowCardFX();
    } else {
        UnpackEffects::ShowAndPlay(cardExplosionFX);
        ShowCardView(true);
    }
    HidePrompt();
    elapsedTime = 0;
    isCTAShown = false;
    Template::SoundManager::TryPlaySFX(GeneralSFX::UICardFlip);
}

// Writes the item's name into the title for known items too, as only the returned flag decides
// whether the title is shown. An item without a name module gets an empty title.
bool ShowingCardStateSO::TakeNewItem() {
    const auto& card = currentCard->representativeCard;
    const Ref<GachaItemSO> item = card ? NewItemRecord::ItemOf(*card) : nullptr;
    if (!item) {
        return false;
    }
    if (const Ref<TextGraphic> title = controller->TitleNewCardTxt()) {
        const auto name = item->GetModule<NameItemModule>();
        title->SetText(name ? name->DisplayName() : std::string());
    }
    return newItemSOUnlocking.TakeNewItemCard(*card);
}

// Moves the effects along with the card, so that the bursts and the grow effect play where the
// card appears.
void ShowingCardStateSO::PlaceCard(Vector2 position) const {
    if (cardControllerInstanceRect) {
        cardControllerInstanceRect->SetAnchoredPosition(position);
    }
    for (const Ref<ParticleSystem> effect : cardFXList) {
        if (const Ref<RectTransform> rect = effect ? effect->GetRectTransform() : nullptr) {
            rect->SetAnchoredPosition(position);
        }
    }
}

void ShowingCardStateSO::StartNewItemFlash() const {
    const Ref<Image> flash = controller->LightImage();
    if (!flash) {
        return;
    }
    flash->GetTransform()->SetLocalScale(Vector3(flashScale));
    // An earlier flash may have faded to 0, so the alpha goes back to full before the new fade
    // begins.
    flash->SetAlpha(1);
    Tweens::Fade(flash, 0, flashFadeDuration);
    flash->GetObject()->SetActive(true);
}

// Tests the time before adding this frame's share. With a minimum of 1 second and frames of 0.25,
// the fourth update brings elapsedTime to 1 and the fifth can show the prompt. Without a card view
// the prompt does not come at all.
void ShowingCardStateSO::StateUpdate() {
    if (currentCard && !isCTAShown && elapsedTime >= minShowingCardTime && cardControllerInstance &&
        cardControllerInstance->IsAnimationEnded()) {
        ShowCTA();
    }
    elapsedTime += Time::Delta();
}

void ShowingCardStateSO::ShowCTA() {
    isCTAShown = true;
    if (tapCTAText) {
        SetShown(tapCTAText, true);
        Tweens::Fade(tapCTAText, 1, promptFadeDuration);
    }
    // Besides hiding the two lines, this puts them at alpha 0 and scale 3, the values from which
    // the title's tweens set out.
    HideTitleNewGachaCard();
    HideGrowCardFX();
    ShowCardView(true);
    if (isNewGachaCard) {
        // The title takes the prompt's place for a new item.
        SetShown(tapCTAText, false);
        UnpackEffects::ShowAndPlay(cardExplosionFX);
        ShowTitleNewGachaCard();
    }
}

Ref<ParticleSystem> ShowingCardStateSO::GetCorrespondingShowingCardFX(
    const std::shared_ptr<GachaCard>& card) const {
    // A null card, or one without a rarity module, keeps the ordinary burst. An index past the end
    // of the list gives no effect: with two templates, a Legendary card has no burst.
    size_t index = ordinaryBurst;
    if (card && card->GetModule<RarityItemModule>()) {
        const RarityType rarity = ItemSOHelper::GetRarityType(*card);
        if (rarity == RarityType::Legendary) {
            index = legendaryBurst;
        } else if (rarity == RarityType::Epic) {
            index = epicBurst;
        }
    }
    return index < cardFXList.size() ? cardFXList[index] : nullptr;
}

Ref<ParticleSystem> ShowingCardStateSO::GrowCardFX() const {
    return growEffect < cardFXList.size() ? cardFXList[growEffect] : nullptr;
}

void ShowingCardStateSO::ShowGrowCardFX() {
    UnpackEffects::ShowAndPlay(GrowCardFX());
}

void ShowingCardStateSO::HideGrowCardFX() {
    UnpackEffects::StopAndHide(GrowCardFX());
}

// Scales and fades the title in two parallel sequences. Both wait 0.3 seconds and run for 0.5, so
// the title stands complete at 0.8, when the fade's callback starts the second line; that one is
// complete at about 1.3. If either text is missing, neither line appears.
void ShowingCardStateSO::ShowTitleNewGachaCard() {
    const Ref<TextGraphic> title = controller ? controller->TitleNewCardTxt() : nullptr;
    const Ref<TextGraphic> unlocked = controller ? controller->NewCardUnlockedTxt() : nullptr;
    if (!title || !unlocked) {
        return;
    }
    KillTweensOf(title);
    KillTweensOf(unlocked);

    // The ids let HideTitleNewGachaCard stop each sequence as a whole, including a reveal of the
    // second line that has not started yet.
    titleGachaCardID = Tweens::NewId();
    Tweens::Sequence(title)
        .AppendInterval(titleDelay)
        .Append(Tweens::Scale(title->GetTransform(), 1, titleRevealDuration).SetEase(Ease::InBack))
        .AppendInterval(titleHold)
        .SetId(titleGachaCardID);

    unlockedGachaCardID = Tweens::NewId();
    Tweens::Sequence(title)
        .AppendInterval(titleDelay)
        .Append(Tweens::Fade(title, 1, titleRevealDuration)
                    .SetEase(Ease::InBack)
                    .OnComplete({this, &ShowingCardStateSO::RevealUnlockedLine}))
        .AppendInterval(titleHold)
        .SetId(unlockedGachaCardID);

    // Both lines are still at alpha 0 here, so activating them shows nothing until the fades
    // begin.
    SetShown(title, true);
    SetShown(unlocked, true);
}

// Runs from a tween's callback, well after the title was started, so it looks up both texts
// afresh.
void ShowingCardStateSO::RevealUnlockedLine() {
    const Ref<TextGraphic> title = controller ? controller->TitleNewCardTxt() : nullptr;
    const Ref<TextGraphic> unlocked = controller ? controller->NewCardUnlockedTxt() : nullptr;
    if (!title || !unlocked) {
        return;
    }
    titleGlowingObject = Glow(title);
    Tweens::Scale(unlocked->GetTransform(), 1, titleRevealDuration).SetEase(Ease::InBack);
    Tweens::Fade(unlocked, 1, titleRevealDuration)
        .SetEase(Ease::InBack)
        .OnComplete({unlocked, [this, unlocked] { unlockedGlowingObject = Glow(unlocked); }});
}

// The copy is a child of its text and sits at local zero, so it lies exactly over it and follows
// it. The end of the fade destroys it, and callers keep the reference so that
// HideTitleNewGachaCard can do so earlier.
Ref<SceneObject> ShowingCardStateSO::Glow(Ref<TextGraphic> text) {
    const Ref<SceneObject> glow = Instantiate(text->GetObject(), {.parent = text->GetObject()});
    glow->GetTransform()->SetLocalPosition(Vector3(0));
    const Ref<TextGraphic> glowText = glow->GetComponent<TextGraphic>();
    glowText->SetAlpha(glowAlpha);
    Tweens::Scale(glow->GetTransform(), glowScale, glowGrowDuration);
    Tweens::Fade(glowText, 0, glowFadeDuration).OnComplete({glow, [glow] { Destroy(glow); }});
    return glow;
}

void ShowingCardStateSO::HideTitleNewGachaCard() {
    // The sequences go first, so that no callback starts the second line after the reset. That
    // line's own tweens carry no id and are caught by KillTweensOf below.
    Tweens::Kill(titleGachaCardID);
    Tweens::Kill(unlockedGachaCardID);
    for (const Ref<SceneObject> glow : {titleGlowingObject, unlockedGlowingObject}) {
        if (glow) {
            Destroy(glow);
        }
    }
    if (!controller) {
        return;
    }
    for (const Ref<TextGraphic> text : {controller->TitleNewCardTxt(), controller->NewCardUnlockedTxt()}) {
        if (text) {
            KillTweensOf(text);
            text->SetAlpha(0);
            text->GetTransform()->SetLocalScale(Vector3(titleStartScale));
            SetShown(text, false);
        }
    }
}

void ShowingCardStateSO::StateDisable() {
    if (!controller) {
        return;
    }
    UnpackEffects::StopAndHide(cardExplosionFX);
    if (cardControllerInstance) {
        cardControllerInstance->SetIsAnimationEnded(true);
        ShowCardView(false);
    }
    HidePrompt();
    HideGrowCardFX();
    HideTitleNewGachaCard();
    if (const Ref<Image> flash = controller->LightImage()) {
        // The flash fades for 2 seconds, but a tap may leave the state sooner.
        Tweens::Kill(flash);
        SetShown(flash, false);
    }
    // Keeps a later StateUpdate from bringing the prompt back before the next entry resets the
    // flag.
    isCTAShown = true;
}

void ShowingCardStateSO::HidePrompt() const {
    if (tapCTAText) {
        SetShown(tapCTAText, false);
        // A fade left running would raise the alpha again; once it is killed, the colour returns
        // to transparent white, where ShowCTA's fade starts.
        Tweens::Kill(tapCTAText);
        tapCTAText->SetColor(Color::White().WithAlpha(0));
    }
}

void ShowingCardStateSO::ShowCardView(bool isShown) const {
    SetShown(cardControllerInstance, isShown);
}

}  // namespace VantorGames::UnpackAnimation
