/*
 * Holds the bag at its landing point until a transition leads out. SetupState collects the lasting
 * references from the controller, and StateEnable fetches the bag, places it and the camera, and
 * resets the prompt. StateUpdate counts up to the delay and fades the prompt in once. StateDisable
 * turns the camera on and clears the texts away.
 */
#include "meta/unpack/WaitForOpenStateSO.h"

#include "engine/content/Type.h"
#include "engine/render/Camera.h"
#include "engine/routines/Time.h"
#include "engine/scene/Transform.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/controls/Button.h"
#include "meta/unpack/Bag.h"
#include "meta/unpack/OpenPackAnimationSM.h"
#include "meta/unpack/PackNameDisplay.h"
#include "meta/unpack/SetShown.h"
#include "meta/unpack/TransitionSetup.h"

using namespace Engine;

namespace VantorGames::UnpackAnimation {

namespace {

/// Seconds for the tap prompt to fade in.
constexpr float promptFadeDuration = 0.3f;

}  // namespace

void WaitForOpenStateSO::Describe(Type<WaitForOpenStateSO>& type) {
    type.Base<StateSO>();
    type.Field("isAbleToSkip", &WaitForOpenStateSO::isAbleToSkip);
    type.Field("delayToShowTapCTA", &WaitForOpenStateSO::delayToShowTapCTA);
    type.Field("camRotateToEndRotDuration", &WaitForOpenStateSO::camRotateToEndRotDuration);
}

void WaitForOpenStateSO::SetupState(const Payload& parameters) {
    controller = parameters.TryGet<OpenPackAnimationSM>(0);
    if (!controller) {
        return;
    }
    unpackCanvasGroup = controller->UnpackUICanvasGroup();
    camera = controller->Camera();
    tapToOpenCTAText = controller->TapToOpenCTA();
    SetupTransitions(Transitions(), {controller});
}

bool WaitForOpenStateSO::HasSetup() const {
    // The controller isn't tested, but the bag is fetched through it, so StateEnable can use it
    // once this holds.
    return tapToOpenCTAText && bagInstance && camera && unpackCanvasGroup;
}

void WaitForOpenStateSO::StateEnable() {
    // Fetched on each entry, not in SetupState, so the state works with the pack the controller
    // holds now. A pack that isn't a Bag gives none, and the state then does nothing.
    bagInstance = controller ? controller->PackInstance().As<Bag>() : nullptr;
    if (!HasSetup()) {
        return;
    }
    bagInstance->PackModelObject()->SetActive(true);
    bagInstance->PackTransform()->SetPosition(bagInstance->EndDropPoint()->GetTransform()->Position());
    camera->GetTransform()->SetRotation(bagInstance->PackCenterCamRot()->GetTransform()->Rotation());

    elapsedTime = 0;
    isCTAShowed = false;
    unpackCanvasGroup->SetAlpha(1);
    PackNameDisplay::Show(*controller);
    SetShown(controller->SkipBtn(), IsAbleToSkip());

    // There but unseen, until it fades in.
    SetShown(tapToOpenCTAText, true);
    HidePrompt();
}

void WaitForOpenStateSO::StateUpdate() {
    if (!HasSetup() || isCTAShowed) {
        return;
    }
    // The time is tested before this frame is added, so a delay of 0 shows the prompt on the first
    // update. With a delay of 1 and frames of 0.25 seconds, it starts on the fifth.
    if (elapsedTime >= delayToShowTapCTA) {
        isCTAShowed = true;
        SetShown(tapToOpenCTAText, true);
        Tweens::Fade(tapToOpenCTAText, 1, promptFadeDuration);
    }
    elapsedTime += Time::Delta();
}

void WaitForOpenStateSO::StateDisable() {
    if (!HasSetup()) {
        return;
    }
    // Only starts the turn; it goes on after the state is left.
    Tweens::Rotate(camera->GetTransform(), bagInstance->EndCamDropRot()->GetTransform()->Rotation(),
                   camRotateToEndRotDuration);
    bagInstance->PackTransform()->SetPosition(bagInstance->EndDropPoint()->GetTransform()->Position());

    SetShown(controller->PackNameTxt(), false);
    SetShown(controller->FreeTxt(), false);
    SetShown(controller->SkipBtn(), false);
    SetShown(tapToOpenCTAText, false);
    HidePrompt();
    // Keeps a late update from bringing the prompt back until StateEnable clears the flag.
    isCTAShowed = true;
}

void WaitForOpenStateSO::HidePrompt() const {
    // A running fade is ended before the colour is set, or it could raise the alpha again.
    Tweens::Kill(tapToOpenCTAText);
    tapToOpenCTAText->SetColor(Color::White().WithAlpha(0));
}

}  // namespace VantorGames::UnpackAnimation
