#pragma once

#include <memory>

#include "meta/unpack/OpenPackAnimationSM.h"
#include "presentation/statemachine/TransitionSO.h"

namespace VantorGames::UnpackAnimation {

class SummaryUI;

/// Leads from a sub-pack's summary to the next sub-pack, on a tap once the summary has shown long enough.
class SummaryToPrepareTransitionSO : public EditableStateMachine::TransitionSO {
public:
    /// A tap that counts only once the summary panel has been on screen for the minimum time, and when the
    /// opening is at the point that the event is for.
    class SummaryToPrepareEvent : public OpenPackAnimationSM::MouseClickEvent {
    public:
        void SetSummaryUI(Engine::Ref<SummaryUI> value) { summaryUI = value; }
        void SetMinShowingCardTime(float value) { minShowingCardTime = value; }

        void Enable() override;
        /// Counts only the frames in which the panel is on screen.
        void Update() override;
        void HandleMouseClicked() override;

    protected:
        virtual bool SummaryShown() const;
        /// More sub-packs are to come.
        virtual bool MatchCondition() const;

    private:
        Engine::Ref<SummaryUI> summaryUI;
        float minShowingCardTime = 0.5f;  ///< Seconds of game time.
        float elapsedTime = 0;
    };

    SummaryToPrepareTransitionSO();

    std::shared_ptr<Machine::State::Transition> Transition() override { return BuildTransition(event); }
    /// [controller, summary panel, minimum showing time]
    void SetupTransition(const Engine::Payload& parameters) override;

protected:
    /// For a transition that the same tap takes elsewhere.
    explicit SummaryToPrepareTransitionSO(std::shared_ptr<SummaryToPrepareEvent> event);

private:
    std::shared_ptr<SummaryToPrepareEvent> event;
};

}  // namespace VantorGames::UnpackAnimation
