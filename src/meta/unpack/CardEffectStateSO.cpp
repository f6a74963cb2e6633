/*
 * Holds what the card states share: it makes the effect that carries the card, remembers its place
 * and puts everything back after a showing. A derived state calls SetupCardEffect at set-up, moves
 * the card relative to originalPos on entry and calls RestoreCard on exit.
 */
#include "meta/unpack/CardEffectStateSO.h"

#include "engine/content/Instantiate.h"
#include "engine/content/Type.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "meta/unpack/OpenPackAnimationSM.h"
#include "meta/unpack/UnpackEffects.h"

using namespace Engine;

namespace VantorGames::UnpackAnimation {

void CardEffectStateSO::Describe(Type<CardEffectStateSO>& type) {
    type.Base<StateSO>();
    type.Field("cardJumpOutDuration", &CardEffectStateSO::cardJumpOutDuration);
    type.Field("startYOffset", &CardEffectStateSO::startYOffset);
    type.Field("cardFXPrefab", &CardEffectStateSO::cardFXPrefab);
}

Ref<RectTransform> CardEffectStateSO::CardFXRect() const {
    return cardFXInstance ? cardFXInstance->GetObject()->GetRectTransform() : nullptr;
}

bool CardEffectStateSO::SetupCardEffect(const Payload& parameters) {
    controller = parameters.TryGet<OpenPackAnimationSM>(0);
    if (!controller) {
        return false;
    }
    unpackCanvasGroup = controller->UnpackUICanvasGroup();
    if (cardFXPrefab) {
        const Ref<Transform> canvas = controller->FXCanvas();
        cardFXInstance =
            Instantiate(cardFXPrefab, {.parent = canvas ? canvas->GetObject() : Ref<SceneObject>()});
        cardFXInstance->GetObject()->SetActive(false);
        // The place is read after parenting, because an anchored position is relative to the
        // parent.
        if (const Ref<RectTransform> rect = CardFXRect()) {
            originalPos = rect->AnchoredPosition3D();
        }
    }
    return true;
}

// Needs a controller and an effect instance; the derived states return early when either is
// absent.
void CardEffectStateSO::RestoreCard(Ref<RectTransform> rect) {
    Tweens::Kill(rect);
    rect->SetAnchoredPosition3D(originalPos);
    UnpackEffects::StopAndHide(cardFXInstance);
    if (const Ref<Image> darken = controller->DarkenImage()) {
        // A fade still waiting out its delay would darken the screen after the alpha is cleared,
        // so it is stopped first.
        Tweens::Kill(darken);
        darken->SetAlpha(0);
    }
}

}  // namespace VantorGames::UnpackAnimation
