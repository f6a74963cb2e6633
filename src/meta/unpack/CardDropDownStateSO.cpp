/*
 * Shows a loose card by lifting its effect above the authored place and tweening it back down. The
 * authored place is read once at set-up and serves both as the end of the move and as the
 * transitions' arrival point. Leaving the state goes through RestoreCard, which ends the move and
 * the darkening.
 */
#include "meta/unpack/CardDropDownStateSO.h"

#include "engine/content/Instantiate.h"
#include "engine/content/Type.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "meta/gacha/GachaItemSO.h"
#include "meta/items/ItemSOHelper.h"
#include "meta/unpack/NewItemRecord.h"
#include "meta/unpack/OpenPackAnimationSM.h"
#include "meta/unpack/TransitionSetup.h"
#include "meta/unpack/UnpackEffects.h"

using namespace Engine;

namespace VantorGames::UnpackAnimation {

void CardDropDownStateSO::Describe(Type<CardDropDownStateSO>& type) {
    type.Base<CardEffectStateSO>();
}

void CardDropDownStateSO::SetupState(const Payload& parameters) {
    if (!SetupCardEffect(parameters)) {
        return;
    }
    // Handed over while the card still stands at its authored place, which the transition keeps as
    // its target. One hand-over is enough, because the target is the same for each card.
    SetupTransitions(Transitions(), {controller, CardFXRect()});
}

void CardDropDownStateSO::StateEnable() {
    const Ref<RectTransform> rect = CardFXRect();
    if (!controller || !rect) {
        return;
    }
    // Loose cards tell a new item by its badge.
    const auto group = controller->CurrentGroupedCard();
    const Ref<GachaItemSO> item =
        group && group->representativeCard ? NewItemRecord::ItemOf(*group->representativeCard) : nullptr;
    const bool isNewItem = item && ItemSOHelper::IsNew(*item);

    const Ref<Image> darken = controller->DarkenImage();
    if (isNewItem && darken) {
        Tweens::Fade(darken, 1, cardJumpOutDuration);
    }
    if (unpackCanvasGroup) {
        unpackCanvasGroup->SetAlpha(1);
    }
    UnpackEffects::ShowAndPlay(cardFXInstance);

    Tweens::Kill(rect);
    // An earlier move is stopped first, since it would go on writing the position. With the
    // default offset of 800, a card authored at y 100 starts at y 900.
    rect->SetAnchoredPosition3D(originalPos + Vector3(0, startYOffset, 0));
    Tweens::AnchoredMove(rect, Vector2(originalPos), cardJumpOutDuration);
}

void CardDropDownStateSO::StateDisable() {
    const Ref<RectTransform> rect = CardFXRect();
    if (!controller || !rect) {
        return;
    }
    RestoreCard(rect);
}

}  // namespace VantorGames::UnpackAnimation
