#pragma once

#include "engine/base/Vector.h"
#include "engine/routines/Routine.h"
#include "presentation/statemachine/StateSO.h"

namespace Engine {
class CanvasGroup;
class SceneObject;
}  // namespace Engine

namespace VantorGames::UnpackAnimation {

class OpenPackAnimationSM;
class SummaryUI;

/// Sums up a sub-pack: after a pause the card layer fades out and every group shows in a grid, whose rows
/// sit higher the more of them there are, with a prompt to tap on. The bag, if it was never opened, opens
/// behind it.
class SummaryStateSO : public EditableStateMachine::StateSO {
public:
    static void Describe(Engine::Type<SummaryStateSO>& type);

    void SetupState(const Engine::Payload& parameters) override;
    void StateEnable() override;
    void StateUpdate() override {}
    void StateDisable() override;

    /// The controller, the summary panel, the card layer and the prompt.
    virtual bool HasSetup() const;
    /// Columns of the grid for that many groups: up to 3 in one row, up to 10 in two, then 4 and 5 across.
    virtual int CalMaxCellAmountPerRow(int cardCount) const;

    Engine::Ref<SummaryUI> SummaryPanel() const { return summaryUIInstance; }
    Engine::Ref<Engine::SceneObject> ContinuePrompt() const { return tapToContinueCTAInstance; }

protected:
    virtual Engine::Routine CR_ShowSummaryUI();

private:
    void OpenBagBehind() const;
    void PlaceGrid(int rows) const;

    float delayToShowSummary = 0;                ///< Seconds of game time.
    float fadeUnpackCanvasGroupDuration = 0.3f;  ///< Seconds.
    float yOffsetPerSummaryRow = 0;   ///< Canvas units by which each row short of three lowers the grid.
    float minSummaryShowingTime = 1;  ///< Seconds that the summary shows before a tap moves on.
    Engine::Ref<SummaryUI> summaryUIPrefab;
    Engine::Ref<Engine::SceneObject> tapToContinueCTAPrefab;

    Engine::Ref<SummaryUI> summaryUIInstance;
    Engine::Ref<Engine::CanvasGroup> unpackCanvasGroup;
    Engine::Ref<Engine::SceneObject> tapToContinueCTAInstance;
    Engine::Ref<OpenPackAnimationSM> controller;
    Engine::RoutineHandle showSummaryRoutine;
    Engine::Vector3 originalSummaryUIPos;
};

}  // namespace VantorGames::UnpackAnimation
