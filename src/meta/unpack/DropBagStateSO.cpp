/*
 * Plays the fall of a bag: on entry it puts the bag and the camera at their start, then tweens
 * both to their end over the same duration and plays the landing effect on completion. The
 * controller and camera are kept at set-up, while the bag is fetched on each entry. The
 * transitions time the drop on their own.
 */
#include "meta/unpack/DropBagStateSO.h"

#include "engine/animation/Animator.h"
#include "engine/content/Type.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "meta/unpack/Bag.h"
#include "meta/unpack/BagDropOnGroundFX.h"
#include "meta/unpack/OpenPackAnimationSM.h"
#include "meta/unpack/TransitionSetup.h"

using namespace Engine;

namespace VantorGames::UnpackAnimation {

namespace {

Tween Eased(Tween tween, const AnimationCurve& curve) {
    // An unauthored curve would hold the tween at its start until the very end.
    return curve.IsEmpty() ? tween : tween.SetEase(curve);
}

}  // namespace

void DropBagStateSO::Describe(Type<DropBagStateSO>& type) {
    type.Base<StateSO>();
    type.Field("dropDuration", &DropBagStateSO::dropDuration);
    type.Field("bagDroppingCurve", &DropBagStateSO::bagDroppingCurve);
    type.Field("camFollowingCurve", &DropBagStateSO::camFollowingCurve);
}

void DropBagStateSO::SetupState(const Payload& parameters) {
    controller = parameters.TryGet<OpenPackAnimationSM>(0);
    if (!controller) {
        return;
    }
    camera = controller->Camera();
    unpackCanvasGroup = controller->UnpackUICanvasGroup();
    // The transitions count this time themselves and do not watch the tween, so giving them the
    // same duration keeps the two in step.
    SetupTransitions(Transitions(), {controller, dropDuration});
}

bool DropBagStateSO::HasSetup() const {
    // The bag is null until the first entry and whenever the controller's pack is not a Bag; entry
    // and exit then do nothing more.
    return controller && bagInstance && camera;
}

void DropBagStateSO::StateEnable() {
    bagInstance = controller ? controller->PackInstance().As<Bag>() : nullptr;
    if (!HasSetup()) {
        return;
    }
    if (unpackCanvasGroup) {
        // Hides the card layer while the bag falls; the card states set it back to 1 when they
        // bring in a card.
        unpackCanvasGroup->SetAlpha(0);
    }

    const Ref<Transform> model = bagInstance->PackTransform();
    bagInstance->PackModelObject()->SetActive(true);
    // The tweens below are given only their ends, so the start has to be in place before they are
    // made.
    model->SetPosition(bagInstance->StartDropPoint()->GetTransform()->Position());
    const Ref<Transform> view = camera->GetTransform();
    view->SetRotation(bagInstance->StartCamDropRot()->GetTransform()->Rotation());

    sequence.Kill();
    const Ref<Bag> bag = bagInstance;
    // Join runs the fall alongside the camera's turn instead of after it, so the sequence
    // completes, and the landing effect plays, after one dropDuration and not two.
    sequence =
        Tweens::Sequence(bag)
            .Append(
                Eased(Tweens::Rotate(view, bag->PackCenterCamRot()->GetTransform()->Rotation(), dropDuration),
                      camFollowingCurve))
            .Join(Eased(Tweens::Move(model, bag->EndDropPoint()->GetTransform()->Position(), dropDuration),
                        bagDroppingCurve));
    sequence.OnComplete({bag, [bag] {
                             if (const auto landing = bag->PackDropOnGroundFX()) {
                                 landing->PlayAnim();
                             }
                         }});

    if (const Ref<Animator> animator = bagInstance->PackAnimator()) {
        animator->SetTrigger("DropBox");
    }
}

void DropBagStateSO::StateDisable() {
    if (!HasSetup()) {
        return;
    }
    camera->GetTransform()->SetRotation(bagInstance->PackCenterCamRot()->GetTransform()->Rotation());
    bagInstance->PackTransform()->SetPosition(bagInstance->EndDropPoint()->GetTransform()->Position());
}

}  // namespace VantorGames::UnpackAnimation
