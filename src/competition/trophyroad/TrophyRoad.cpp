/*
 * Carries one fact across scene loads, whether the player came from the match scene, and acts on
 * it shortly after a scene starts. A static listener writes the flag when a load completes;
 * CheckAutoOpen reads it after a delay, runs the unlocks and may raise the opening event.
 */
#include "competition/trophyroad/TrophyRoad.h"

#include "competition/trophyroad/TrophyRoadEventCode.h"
#include "competition/trophyroad/TrophyRoadSO.h"
#include "core/events/GameEventHandler.h"
#include "core/persistence/PPrefVariables.h"
#include "engine/content/Type.h"
#include "shell/startup/SceneManagementEventCode.h"

using namespace Engine;
using Quenloft::Events::GameEventHandler;
using VantorGames::GameManagement::SceneManagementEventCode;

namespace VantorGames::PvP::TrophyRoad {

namespace {

/// Scaled game time after the start, so that the scene has settled.
constexpr float checkDelaySeconds = 0.1f;

}  // namespace

void TrophyRoad::Describe(Type<TrophyRoad>& type) {
    type.Field("trophyRoadSO", &TrophyRoad::trophyRoadSO);
    type.Field("pvpSceneName", &TrophyRoad::pvpSceneName);
    type.Field("pPrefFTUEOpen", &TrophyRoad::PPrefFTUEOpen);
}

void TrophyRoad::OnWake() {
    *PvPSceneName = pvpSceneName;
    // The flag is shared by all instances, so a later hook does not add a second listener. The
    // handler is static too and needs no living instance.
    if (!*eventSubscribed) {
        GameEventHandler::AddActionEvent(
            SceneManagementEventCode::OnLoadSceneCompleted,
            GameEventHandler::ParamListener(&TrophyRoad::HandleLoadSceneCompleted));
        *eventSubscribed = true;
    }
}

void TrophyRoad::HandleLoadSceneCompleted(const Payload& args) {
    // Element 1 is taken as the name of the scene that was left. If it is absent or no string, the
    // flag becomes false instead of keeping its last value.
    const auto origin = args.TryGet<std::string>(1);
    *backFromPvP = origin && *origin == NameOf(*PvPSceneName);
}

void TrophyRoad::OnStart() {
    StartRoutine(CRCheckAutoOpen());
}

Routine TrophyRoad::CRCheckAutoOpen() {
    co_await Seconds(checkDelaySeconds);
    CheckAutoOpen();
}

void TrophyRoad::CheckAutoOpen() {
    trophyRoadSO->TryUnlockingArenas();
    // Both unlock calls run after any scene start; the return from a match is passed on here and
    // otherwise decides only whether the road opens.
    existsUnlocked = trophyRoadSO->TryUnlockMilestones(*backFromPvP);
    if (*backFromPvP && existsUnlocked) {
        GameEventHandler::Invoke(TrophyRoadEventCode::OnTrophyRoadOpened);
    }
}

}  // namespace VantorGames::PvP::TrophyRoad
