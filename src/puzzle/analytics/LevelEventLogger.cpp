/*
 * Listens on the event bus for a level's start, end and stage changes and turns them into
 * MainLevelEvent calls. The handlers only choose a Report and start a task. The task waits for the
 * end of the frame, then reads the per-level context and sends the matching event with it.
 * Listeners are added on wake and taken off again on destroy.
 */
#include "puzzle/analytics/LevelEventLogger.h"

#include "core/events/GameEventHandler.h"
#include "puzzle/PuzzleEventCodes.h"
#include "puzzle/analytics/GA_LevelData.h"
#include "puzzle/analytics/MainLevelEvent.h"
#include "shell/analytics/AnalyticsManager.h"

using namespace Engine;
using namespace Quenloft::Events;
using VantorGames::Analytics::AnalyticsManager;

namespace Carrowind {

void LevelEventLogger::OnWake() {
    GameEventHandler::AddActionEvent(CW_LevelControllerEventCode::OnStartLevel,
                                     {this, &LevelEventLogger::HandleLevelStarted});
    GameEventHandler::AddActionEvent(CW_LevelControllerEventCode::OnEndLevel,
                                     {this, &LevelEventLogger::HandleLevelEnded});
    GameEventHandler::AddActionEvent(CW_LevelControllerEventCode::OnUpdateStage,
                                     {this, &LevelEventLogger::HandleStageChanged});
}

// Each removal repeats a pair of code and handler from OnWake. A listener added there needs its
// counterpart here, or the bus is left with a handler of a destroyed component.
void LevelEventLogger::OnDestroy() {
    GameEventHandler::RemoveActionEvent(CW_LevelControllerEventCode::OnStartLevel,
                                        {this, &LevelEventLogger::HandleLevelStarted});
    GameEventHandler::RemoveActionEvent(CW_LevelControllerEventCode::OnEndLevel,
                                        {this, &LevelEventLogger::HandleLevelEnded});
    GameEventHandler::RemoveActionEvent(CW_LevelControllerEventCode::OnUpdateStage,
                                        {this, &LevelEventLogger::HandleStageChanged});
}

void LevelEventLogger::HandleLevelStarted() {
    StartTask(this, ReportAtEndOfFrame(Report::Started));
}

// The first value of the payload decides the outcome: true is reported as Completed, false as
// Failed. An end whose payload has no bool there is not reported.
void LevelEventLogger::HandleLevelEnded(const Payload& parameters) {
    if (const auto won = parameters.TryGet<bool>(0)) {
        StartTask(this, ReportAtEndOfFrame(*won ? Report::Completed : Report::Failed));
    }
}

void LevelEventLogger::HandleStageChanged() {
    StartTask(this, ReportAtEndOfFrame(Report::Step));
}

// By the end of the frame the context has taken in the same code, whichever listener the bus ran first.
Routine LevelEventLogger::ReportAtEndOfFrame(Report report) {
    co_await EndOfFrame();
    // Looked up after the wait, so what counts is whether a manager exists at the end of the
    // frame, not when the code was raised.
    const Ref<AnalyticsManager> manager = AnalyticsManager::Instance();
    if (!manager) {
        co_return;
    }

    const Ref<GA_LevelData> context = GA_LevelData::Instance();
    const LevelMissionData& mission = context->MissionData();
    const std::string levelNumber = std::to_string(mission.MissionID);
    switch (report) {
        case Report::Started:
            MainLevelEvent::MainLevelStarted(manager, mission.MissionType, levelNumber, context);
            break;
        case Report::Step:
            MainLevelEvent::MainLevelStep(manager, mission.MissionType, levelNumber, context);
            break;
        case Report::Completed:
            MainLevelEvent::MainLevelCompleted(manager, mission.MissionType, levelNumber, context);
            break;
        case Report::Failed:
            MainLevelEvent::MainLevelFailed(manager, mission.MissionType, levelNumber, context);
            break;
    }
}

}  // namespace Carrowind
