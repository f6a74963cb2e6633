/*
 * Presents an offered bag: entry shows the offer panel and the pack's name, stands the bag at its
 * end drop point and turns the camera to it, and exit hides the panel and texts and swings the
 * camera away. SetupState has to run first, since it supplies the controller, camera and panel
 * that the other methods use. The bag is fetched again on each entry, because the controller's
 * pack model changes between sub-packs.
 */
#include "meta/unpack/OfferBagStateSO.h"

#include "engine/content/Instantiate.h"
#include "engine/content/Type.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/text/TextGraphic.h"
#include "engine/tween/Tweens.h"
#include "meta/unpack/Bag.h"
#include "meta/unpack/OfferNewBagUI.h"
#include "meta/unpack/OpenPackAnimationSM.h"
#include "meta/unpack/PackNameDisplay.h"
#include "meta/unpack/SetShown.h"
#include "meta/unpack/TransitionSetup.h"

using namespace Engine;

namespace VantorGames::UnpackAnimation {

void OfferBagStateSO::Describe(Type<OfferBagStateSO>& type) {
    type.Base<StateSO>();
    type.Field("offerNewBagUIPrefab", &OfferBagStateSO::offerNewBagUIPrefab);
    type.Field("camRotateToEndRotDuration", &OfferBagStateSO::camRotateToEndRotDuration);
}

void OfferBagStateSO::SetupState(const Payload& parameters) {
    controller = parameters.TryGet<OpenPackAnimationSM>(0);
    if (!controller) {
        return;
    }
    if (offerNewBagUIPrefab) {
        const Ref<Transform> canvas = controller->InteractiveCanvas();
        offerNewBagUIInstance =
            Instantiate(offerNewBagUIPrefab, {.parent = canvas ? canvas->GetObject() : Ref<SceneObject>()});
        offerNewBagUIInstance->HideImmediately();
    }
    camera = controller->Camera();
    // The panel must be made before this call, and stay first in the list: the transitions that
    // leave on its signals read it from position 0.
    SetupTransitions(Transitions(), {offerNewBagUIInstance, controller});
}

bool OfferBagStateSO::HasSetup() const {
    return bagInstance && camera;
}

void OfferBagStateSO::StateEnable() {
    // Loose cards have no pack model, so the bag is then null, HasSetup fails and the scene is
    // left as it was.
    bagInstance = controller ? controller->PackInstance().As<Bag>() : nullptr;
    if (!HasSetup()) {
        return;
    }
    if (const Ref<OfferNewBagUI> panel = offerNewBagUIInstance) {
        panel->GetObject()->SetActive(true);
        const auto info = controller->CurrentSubPackInfo();
        panel->Setup(info ? info->offerRVAdsLocation : Monetization::AdsLocation::None);
        panel->OnRVWatched.Add({this, &OfferBagStateSO::OnRVWatched});
        panel->Show();
    }

    SetShown(controller->PackNameTxt(), true);
    SetShown(controller->FreeTxt(), true);
    // Comes after both texts are switched on, because it has the last word on the free text: a
    // name without a second part hides it again.
    PackNameDisplay::Show(*controller);

    bagInstance->PackModelObject()->SetActive(true);
    bagInstance->PackTransform()->SetPosition(bagInstance->EndDropPoint()->GetTransform()->Position());
    camera->GetTransform()->SetRotation(bagInstance->PackCenterCamRot()->GetTransform()->Rotation());
}

void OfferBagStateSO::OnRVWatched() {
    if (offerNewBagUIInstance) {
        // Dropped before the grant, so a repeated signal within one entry cannot grant twice;
        // GrantRewardOfferPack does not check for that.
        offerNewBagUIInstance->OnRVWatched.Remove({this, &OfferBagStateSO::OnRVWatched});
    }
    if (controller) {
        controller->GrantRewardOfferPack();
    }
}

void OfferBagStateSO::StateDisable() {
    // The entry's listening ends here, whether or not the ad ran.
    if (offerNewBagUIInstance) {
        offerNewBagUIInstance->HideImmediately();
        offerNewBagUIInstance->OnRVWatched.Remove({this, &OfferBagStateSO::OnRVWatched});
    }
    // The panel is already put away by now, even when the entry found no bag.
    if (!HasSetup()) {
        return;
    }
    SetShown(controller->PackNameTxt(), false);
    SetShown(controller->FreeTxt(), false);
    Tweens::Rotate(camera->GetTransform(), bagInstance->EndCamDropRot()->GetTransform()->Rotation(),
                   camRotateToEndRotDuration);
    bagInstance->PackTransform()->SetPosition(bagInstance->EndDropPoint()->GetTransform()->Position());
}

}  // namespace VantorGames::UnpackAnimation
