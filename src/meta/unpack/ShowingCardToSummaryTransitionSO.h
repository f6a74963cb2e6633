#pragma once

#include <memory>

#include "meta/unpack/OpenPackAnimationSM.h"
#include "presentation/statemachine/TransitionSO.h"

namespace VantorGames::UnpackAnimation {

class AbstractCardController;

/// Leads from the last card of a sub-pack to its summary, on a tap once the card has been shown long enough.
class ShowingCardToSummaryTransitionSO : public EditableStateMachine::TransitionSO {
public:
    /// A tap that counts only after the minimum time since its state started, once the card view's reveal
    /// has ended, and when the sub-pack is at the point that the event is for. An early tap is forgotten.
    class ShowingCardToSummaryEvent : public OpenPackAnimationSM::MouseClickEvent {
    public:
        void SetCardController(Engine::Ref<AbstractCardController> value) { cardController = value; }
        void SetMinShowingCardTime(float value) { minShowingCardTime = value; }
        bool NextStateEnabled() const { return elapsedTime >= minShowingCardTime; }

        void Enable() override;
        void Update() override;
        void HandleMouseClicked() override;

    protected:
        /// No group of the sub-pack is left to show.
        virtual bool IsMatchCondition() const;

    private:
        float minShowingCardTime = 1;  ///< Seconds of game time.
        Engine::Ref<AbstractCardController> cardController;
        float elapsedTime = 0;
    };

    ShowingCardToSummaryTransitionSO();

    std::shared_ptr<Machine::State::Transition> Transition() override { return BuildTransition(event); }
    /// [controller, card view, minimum showing time]
    void SetupTransition(const Engine::Payload& parameters) override;

protected:
    /// For a transition that the same tap takes elsewhere.
    explicit ShowingCardToSummaryTransitionSO(std::shared_ptr<ShowingCardToSummaryEvent> event);

private:
    std::shared_ptr<ShowingCardToSummaryEvent> event;
};

}  // namespace VantorGames::UnpackAnimation
