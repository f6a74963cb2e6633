/*
 * Brings the next card up out of the bag. From set-up on, unlock events fill a record of new
 * items, which the unpack-done event empties. On entry the state takes the current card's item off
 * that record, and the answer decides the target, the darkening and whether the bag makes way. The
 * card is then put at its target, handed to the transitions, and only after that lowered to its
 * start and tweened back up.
 */
#include "meta/unpack/CardFlyingUpStateSO.h"

#include "core/events/GameEventHandler.h"
#include "engine/animation/Animator.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Type.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "meta/items/ItemManagementEventCode.h"
#include "meta/unpack/AbstractPack.h"
#include "meta/unpack/OpenPackAnimationSM.h"
#include "meta/unpack/TransitionSetup.h"
#include "meta/unpack/UnpackEffects.h"
#include "meta/unpack/UnpackEventCode.h"
#include "shell/audio/SoundManager.h"

using namespace Engine;
using Quenloft::Events::GameEventHandler;

namespace VantorGames::UnpackAnimation {

namespace {

/// The bag's animation while a card comes out, and once it is out.
constexpr float openingSpeed = 1;
constexpr float openedSpeed = 3;

}  // namespace

void CardFlyingUpStateSO::Describe(Type<CardFlyingUpStateSO>& type) {
    type.Base<CardEffectStateSO>();
    type.Field("delayToFirstOpenCard", &CardFlyingUpStateSO::delayToFirstOpenCard);
    type.Field("delayToOpenCard", &CardFlyingUpStateSO::delayToOpenCard);
}

void CardFlyingUpStateSO::SetupState(const Payload& parameters) {
    // Taken out first, so that a second controller's set-up does not listen twice.
    const GameEventHandler::ParamListener unlocked(this, &CardFlyingUpStateSO::OnGetNewGearUnlock);
    const GameEventHandler::Listener done(this, &CardFlyingUpStateSO::OnUnpackDone);
    GameEventHandler::RemoveActionEvent(ItemManagementEventCode::OnItemUnlocked, unlocked);
    GameEventHandler::RemoveActionEvent(UnpackEventCode::OnUnpackDone, done);
    GameEventHandler::AddActionEvent(ItemManagementEventCode::OnItemUnlocked, unlocked);
    GameEventHandler::AddActionEvent(UnpackEventCode::OnUnpackDone, done);

    // The listeners above do not depend on the payload: without a controller, unlocked items are
    // still recorded, but no effect is made and nothing is handed over.
    if (SetupCardEffect(parameters)) {
        HandCardToTransitions();
    }
}

void CardFlyingUpStateSO::OnGetNewGearUnlock(const Payload& eventData) {
    newItemSOUnlocking.Record(eventData);
}

void CardFlyingUpStateSO::OnUnpackDone() {
    newItemSOUnlocking.Clear();
}

void CardFlyingUpStateSO::StateEnable() {
    const Ref<RectTransform> rect = CardFXRect();
    if (!controller || !rect) {
        return;
    }
    const auto group = controller->CurrentGroupedCard();
    // Asking takes the item off the record, so it is done once per entry and the answer kept. A
    // second call for the same card would say that it is not new.
    const bool isNewItem =
        group && group->representativeCard && newItemSOUnlocking.TakeNewItemCard(*group->representativeCard);
    const int cardIndex = controller->CurrentShowingCardIndex();
    // With the default times, the first card starts after 0.4 s and lands at 0.4 + 0.3 = 0.7 s; a
    // later card starts after 0.7 s and lands at 1.0 s.
    cardDelay = cardIndex == 0 ? delayToFirstOpenCard : delayToOpenCard;
    ShowBag(isNewItem, cardIndex);
    if (cardIndex == 0) {
        GameEventHandler::Invoke(UnpackEventCode::OnOpenSubPackStart, {controller->CurrentSubPackInfo()});
    }

    const Ref<Image> darken = controller->DarkenImage();
    if (isNewItem && darken) {
        // Shares the flight's delay and duration, so the screen darkens while the card rises and
        // not while it waits.
        Tweens::Fade(darken, 1, cardJumpOutDuration).SetDelay(cardDelay);
    }
    Template::SoundManager::TryPlaySFX(GeneralSFX::UIBoxShaking);

    // The transition takes the card's place as it is handed over, so it is handed over in place.
    Tweens::Kill(rect);
    const Vector2 target = NewItemRecord::CardTargetPosition(isNewItem);
    rect->SetAnchoredPosition(target);
    // StartFlight and RestoreCard both work from originalPos, so it has to follow this card's
    // target instead of the authored place.
    originalPos = Vector3(target, 0);
    HandCardToTransitions();
    StartFlight();
}

void CardFlyingUpStateSO::ShowBag(bool isNewItem, int cardIndex) const {
    const Ref<AbstractPack> pack = controller->PackInstance();
    if (!pack) {
        return;
    }
    UnpackEffects::ShowPackBody(*pack, !isNewItem);
    const Ref<ParticleSystem> light = pack->LightFX();
    if (light) {
        light->GetObject()->SetActive(!isNewItem);
    }

    const Ref<Animator> animator = pack->PackAnimator();
    if (animator) {
        // StateDisable leaves the speed at 3 after a card, so it goes back to 1 before the trigger
        // starts the next opening.
        animator->SetFloat("OpenSpeed", openingSpeed);
    }
    if (animator) {
        animator->SetTrigger(cardIndex == 0 ? "FirstOpen" : "Open");
    }
    if (light && cardIndex == 0) {
        light->Play();
    }
}

void CardFlyingUpStateSO::HandCardToTransitions() const {
    SetupTransitions(Transitions(), {controller, CardFXRect()});
}

void CardFlyingUpStateSO::StartFlight() {
    const Ref<RectTransform> rect = CardFXRect();
    if (unpackCanvasGroup) {
        unpackCanvasGroup->SetAlpha(1);
    }
    cardFXInstance->GetObject()->SetActive(true);
    // With the default offset of 800, an ordinary card aimed at y 375 starts at y -425, and a new
    // item's card aimed at 0 starts at -800.
    rect->SetAnchoredPosition3D(originalPos + Vector3(0, -startYOffset, 0));

    const Ref<ParticleSystem> effect = cardFXInstance;
    // The effect and its sound hang on the start of the move, so that they do not run ahead while
    // the delay passes.
    Tweens::AnchoredMove(rect, Vector2(originalPos), cardJumpOutDuration)
        .SetDelay(cardDelay)
        .OnStart({effect, [effect] {
                      effect->Play();
                      Template::SoundManager::TryPlaySFX(GeneralSFX::UIOpenBox);
                  }});
}

void CardFlyingUpStateSO::StateDisable() {
    const Ref<RectTransform> rect = CardFXRect();
    if (!controller || !rect) {
        return;
    }
    // The pack and its animator are optional here; the card is restored with or without them.
    if (const Ref<AbstractPack> pack = controller->PackInstance()) {
        if (const Ref<Animator> animator = pack->PackAnimator()) {
            animator->SetFloat("OpenSpeed", openedSpeed);
        }
    }
    RestoreCard(rect);
}

}  // namespace VantorGames::UnpackAnimation
