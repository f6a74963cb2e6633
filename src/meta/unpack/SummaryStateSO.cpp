/*
 * Runs the summary of a sub-pack as a state. SetupState takes the controller from the payload,
 * makes the panel and the prompt under its canvas, and passes the transitions what they read.
 * Entering starts a routine that waits, fades out the card layer and then fills the grid, while
 * the bag is dealt with at once. Leaving stops that routine and hides the panel and the prompt.
 * Both steps do nothing unless HasSetup finds every part.
 */
#include "meta/unpack/SummaryStateSO.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Type.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "meta/unpack/AbstractPack.h"
#include "meta/unpack/OpenPackAnimationSM.h"
#include "meta/unpack/SummaryUI.h"
#include "meta/unpack/TransitionSetup.h"
#include "meta/unpack/UnpackEffects.h"
#include "shell/audio/SoundManager.h"

using namespace Engine;

namespace VantorGames::UnpackAnimation {

namespace {

/// Rows at which the grid stays where it was authored.
constexpr int authoredRows = 3;

}  // namespace

void SummaryStateSO::Describe(Type<SummaryStateSO>& type) {
    type.Base<StateSO>();
    type.Field("delayToShowSummary", &SummaryStateSO::delayToShowSummary);
    type.Field("fadeUnpackCanvasGroupDuration", &SummaryStateSO::fadeUnpackCanvasGroupDuration);
    type.Field("yOffsetPerSummaryRow", &SummaryStateSO::yOffsetPerSummaryRow);
    type.Field("minSummaryShowingTime", &SummaryStateSO::minSummaryShowingTime);
    type.Field("summaryUIPrefab", &SummaryStateSO::summaryUIPrefab);
    type.Field("tapToContinueCTAPrefab", &SummaryStateSO::tapToContinueCTAPrefab);
}

void SummaryStateSO::SetupState(const Payload& parameters) {
    controller = parameters.TryGet<OpenPackAnimationSM>(0);
    if (!controller) {
        return;
    }
    const Ref<Transform> canvas = controller->NonInteractiveCanvas();
    const Ref<SceneObject> parent = canvas ? canvas->GetObject() : Ref<SceneObject>();
    if (summaryUIPrefab) {
        summaryUIInstance = Instantiate(summaryUIPrefab, {.parent = parent});
        summaryUIInstance->HideImmediately();
        if (const Ref<RectTransform> rect = summaryUIInstance->Rect()) {
            // Kept once as the base for PlaceGrid, so that the shifts of several summaries don't
            // add up.
            originalSummaryUIPos = rect->AnchoredPosition3D();
        }
    }
    unpackCanvasGroup = controller->UnpackUICanvasGroup();
    if (tapToContinueCTAPrefab) {
        tapToContinueCTAInstance = Instantiate(tapToContinueCTAPrefab, {.parent = parent});
        tapToContinueCTAInstance->SetActive(false);
    }
    // The order matters: SummaryToPrepareTransitionSO reads the controller at 0, the panel at 1
    // and the minimum time at 2.
    SetupTransitions(Transitions(), {controller, summaryUIInstance, minSummaryShowingTime});
}

bool SummaryStateSO::HasSetup() const {
    return controller && summaryUIInstance && unpackCanvasGroup && tapToContinueCTAInstance;
}

// Halves round up: 7 groups give (7 + 1) / 2 = 4 columns, so rows of 4 and 3. 11 or 12 groups give
// 4 columns and 13 give 5, three rows each; 16 need a fourth row. No groups give 0 columns, which
// the caller must not divide by.
int SummaryStateSO::CalMaxCellAmountPerRow(int cardCount) const {
    if (cardCount < 4) {
        return cardCount;
    }
    if (cardCount <= 10) {
        return (cardCount + 1) / 2;
    }
    return cardCount <= 12 ? 4 : 5;
}

void SummaryStateSO::StateEnable() {
    if (!HasSetup()) {
        return;
    }
    // A routine left from an earlier entry must not run beside the new one, or both would fill the
    // panel.
    showSummaryRoutine.Stop();
    showSummaryRoutine = controller->StartRoutine(CR_ShowSummaryUI());
    OpenBagBehind();
}

void SummaryStateSO::OpenBagBehind() const {
    const Ref<AbstractPack> pack = controller->PackInstance();
    if (!pack) {
        return;
    }
    UnpackEffects::ShowPackBody(*pack, true);

    // A skipped bag was never opened.
    const Ref<ParticleSystem> light = pack->LightFX();
    // A light that already plays counts as the sign of an opened bag, so the trigger and the sound
    // aren't repeated. Without a light none of this happens.
    if (light && !light->IsPlaying()) {
        if (const Ref<Animator> animator = pack->PackAnimator()) {
            animator->SetTrigger("FirstOpen");
        }
        light->Play();
        Template::SoundManager::TryPlaySFX(GeneralSFX::UIBoxShaking);
    }
}

Routine SummaryStateSO::CR_ShowSummaryUI() {
    co_await Seconds(delayToShowSummary);
    Tweens::Fade(unpackCanvasGroup, 0, fadeUnpackCanvasGroupDuration);
    // Waits out the fade just started, so the panel comes up only after the cards' layer has had
    // time to vanish.
    co_await Seconds(fadeUnpackCanvasGroupDuration);

    summaryUIInstance->Show();
    tapToContinueCTAInstance->SetActive(true);

    const auto groups = controller->CurrentGroupedCards();
    const int count = static_cast<int>(groups.size());
    const int columns = CalMaxCellAmountPerRow(count);
    // Rounds up: 7 groups in 4 columns make (7 + 3) / 4 = 2 rows. With no groups there are 0
    // columns, and the guard avoids the division.
    PlaceGrid(columns > 0 ? (count + columns - 1) / columns : 0);
    summaryUIInstance->SetupCards({groups.begin(), groups.end()}, columns);
}

void SummaryStateSO::PlaceGrid(int rows) const {
    if (const Ref<RectTransform> rect = summaryUIInstance->Rect()) {
        // One row gives -(3 - 1), two offsets down; three rows give 0; four give one offset up.
        const float shift = -static_cast<float>(authoredRows - rows) * yOffsetPerSummaryRow;
        rect->SetAnchoredPosition3D(originalSummaryUIPos + Vector3(0, shift, 0));
    }
}

void SummaryStateSO::StateDisable() {
    if (!HasSetup()) {
        return;
    }
    // Left running, it would bring this summary up over whatever comes next.
    showSummaryRoutine.Stop();
    // The fade has to end first, or it could go on writing the alpha after it is set to 0.
    Tweens::Kill(unpackCanvasGroup);
    unpackCanvasGroup->SetAlpha(0);
    summaryUIInstance->Hide();
    tapToContinueCTAInstance->SetActive(false);
}

}  // namespace VantorGames::UnpackAnimation
