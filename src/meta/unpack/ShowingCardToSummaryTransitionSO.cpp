/*
 * Holds back a tap until the minimum time, the card view's reveal and the match test all agree,
 * and only then passes it to MouseClickEvent. Enable restarts the clock and Update advances it,
 * while derived events replace just the match test.
 */
#include "meta/unpack/ShowingCardToSummaryTransitionSO.h"

#include "engine/routines/Time.h"
#include "meta/unpack/AbstractCardController.h"

using namespace Engine;

namespace VantorGames::UnpackAnimation {

using ThisEvent = ShowingCardToSummaryTransitionSO::ShowingCardToSummaryEvent;

void ThisEvent::Enable() {
    elapsedTime = 0;
    MouseClickEvent::Enable();
}

void ThisEvent::Update() {
    // The clock stops once it reaches the minimum, as nothing needs the time beyond it.
    if (elapsedTime < minShowingCardTime) {
        elapsedTime += Time::Delta();
    }
}

void ThisEvent::HandleMouseClicked() {
    if (NextStateEnabled() && cardController && cardController->IsAnimationEnded() && IsMatchCondition()) {
        MouseClickEvent::HandleMouseClicked();
    }
}

bool ThisEvent::IsMatchCondition() const {
    // The shown card is already subtracted on entry to its state, so 0 means that it was the last.
    return Controller() && Controller()->RemainingItemAmount() <= 0;
}

ShowingCardToSummaryTransitionSO::ShowingCardToSummaryTransitionSO()
    : ShowingCardToSummaryTransitionSO(std::make_shared<ShowingCardToSummaryEvent>()) {}

ShowingCardToSummaryTransitionSO::ShowingCardToSummaryTransitionSO(
    std::shared_ptr<ShowingCardToSummaryEvent> event)
    : event(std::move(event)) {}

void ShowingCardToSummaryTransitionSO::SetupTransition(const Payload& parameters) {
    if (const auto controller = parameters.TryGet<OpenPackAnimationSM>(0)) {
        event->SetController(controller);
        event->SetCardController(parameters.TryGet<AbstractCardController>(1));
        // Without a number here, the event keeps its default of 1 second.
        if (const auto time = parameters[2].TryGetNumber()) {
            event->SetMinShowingCardTime(static_cast<float>(*time));
        }
    }
}

}  // namespace VantorGames::UnpackAnimation
