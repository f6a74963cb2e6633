/*
 * Draws a button's view of the trophy road: two progress bars, the medal text and a badge with the
 * claimable count. UpdateView reads the figures afresh from trophyRoadSO and writes them to the
 * widgets, keeping none of them itself. It runs from a routine shortly after the start and again
 * when the closing event arrives; the listener for that event lives from OnWake to OnDestroy.
 */
#include "competition/trophyroad/OpenTrophyRoadButton.h"

#include "competition/trophyroad/TrophyRoadEventCode.h"
#include "competition/trophyroad/TrophyRoadSO.h"
#include "core/events/GameEventHandler.h"
#include "core/helpers/extensions/NumberExtensions.h"
#include "engine/content/Type.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/Image.h"

using namespace Engine;
using Quenloft::Events::GameEventHandler;

namespace VantorGames::PvP::TrophyRoad {

namespace {

/// Scaled game time after the start, and then a frame more: the road's unlock pass has run by then.
constexpr float firstViewDelaySeconds = 0.1f;

}  // namespace

void OpenTrophyRoadButton::Describe(Type<OpenTrophyRoadButton>& type) {
    type.Field("currentMedalsText", &OpenTrophyRoadButton::currentMedalsText);
    type.Field("currentProgressImage", &OpenTrophyRoadButton::currentProgressImage);
    type.Field("highestAchievedProgressImage", &OpenTrophyRoadButton::highestAchievedProgressImage);
    type.Field("trophyRoadSO", &OpenTrophyRoadButton::trophyRoadSO);
    type.Field("claimableCountText", &OpenTrophyRoadButton::claimableCountText);
    type.Operation("UpdateView", &OpenTrophyRoadButton::UpdateView);
}

void OpenTrophyRoadButton::OnWake() {
    GameEventHandler::AddActionEvent(
        TrophyRoadEventCode::OnTrophyRoadClosed,
        GameEventHandler::Listener(this, &OpenTrophyRoadButton::HandleTrophyRoadClosed));
}

void OpenTrophyRoadButton::OnDestroy() {
    // The listener is built anew here, so its object and method must stay the same as in OnWake
    // for the removal to match.
    GameEventHandler::RemoveActionEvent(
        TrophyRoadEventCode::OnTrophyRoadClosed,
        GameEventHandler::Listener(this, &OpenTrophyRoadButton::HandleTrophyRoadClosed));
}

void OpenTrophyRoadButton::OnStart() {
    StartRoutine(CRStart());
}

Routine OpenTrophyRoadButton::CRStart() {
    co_await Seconds(firstViewDelaySeconds);
    co_await NextFrame();
    UpdateView();
}

void OpenTrophyRoadButton::UpdateView() {
    // The result of the query is not looked at: if it leaves these two unwritten, both bars are
    // drawn empty.
    float current = 0;
    float highest = 0;
    trophyRoadSO->TryGetHighestArenaProgressValues(current, highest);
    if (currentProgressImage) {
        currentProgressImage->SetFillAmount(current);
    }
    if (highestAchievedProgressImage) {
        highestAchievedProgressImage->SetFillAmount(highest);
    }
    currentMedalsText.FillPlaceholder(ExtensionMethods::ToRoundedText(trophyRoadSO->CurrentMedals()));

    if (!claimableCountText) {
        return;
    }
    const int claimable = trophyRoadSO->GetClaimableCount();
    // The parent is switched, so badge and number vanish together. With 3 claimable it shows "3";
    // with 0 it is hidden and the old text is left as it was.
    claimableCountText->GetObject()->Parent()->SetActive(claimable > 0);
    if (claimable > 0) {
        claimableCountText->SetText(std::to_string(claimable));
    }
}

}  // namespace VantorGames::PvP::TrophyRoad
