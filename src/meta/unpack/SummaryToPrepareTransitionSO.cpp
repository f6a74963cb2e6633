/*
 * Gates a tap by time and by progress. Update adds up the time the panel is on screen, and
 * HandleMouseClicked passes a tap to the base event only when that time and MatchCondition both
 * allow it. A derived transition supplies its own event through the protected constructor.
 */
#include "meta/unpack/SummaryToPrepareTransitionSO.h"

#include "engine/routines/Time.h"
#include "meta/unpack/SummaryUI.h"

using namespace Engine;

namespace VantorGames::UnpackAnimation {

using ThisEvent = SummaryToPrepareTransitionSO::SummaryToPrepareEvent;

void ThisEvent::Enable() {
    // Starts over on each entry, or the time of the previous summary would let a tap through at
    // once.
    elapsedTime = 0;
    MouseClickEvent::Enable();
}

void ThisEvent::Update() {
    if (SummaryShown()) {
        elapsedTime += Time::Delta();
    }
}

void ThisEvent::HandleMouseClicked() {
    // An early tap is dropped, not stored: with a minimum of 1, a tap at 0.8 seconds does nothing
    // and the player must tap again.
    if (elapsedTime >= minShowingCardTime && MatchCondition()) {
        MouseClickEvent::HandleMouseClicked();
    }
}

bool ThisEvent::SummaryShown() const {
    return summaryUI && summaryUI->GetObject()->IsActiveInHierarchy();
}

bool ThisEvent::MatchCondition() const {
    return Controller() && !Controller()->IsLastSubPack();
}

SummaryToPrepareTransitionSO::SummaryToPrepareTransitionSO()
    : SummaryToPrepareTransitionSO(std::make_shared<SummaryToPrepareEvent>()) {}

SummaryToPrepareTransitionSO::SummaryToPrepareTransitionSO(std::shared_ptr<SummaryToPrepareEvent> event)
    : event(std::move(event)) {}

void SummaryToPrepareTransitionSO::SetupTransition(const Payload& parameters) {
    if (const auto controller = parameters.TryGet<OpenPackAnimationSM>(0)) {
        event->SetController(controller);
        event->SetSummaryUI(parameters.TryGet<SummaryUI>(1));
        // Without a number in slot 2 the event keeps the minimum it has.
        if (const auto time = parameters[2].TryGetNumber()) {
            event->SetMinShowingCardTime(static_cast<float>(*time));
        }
    }
}

}  // namespace VantorGames::UnpackAnimation
