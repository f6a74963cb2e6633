/*
 * Swaps levels and follows the one in play to its end. StartLevel gives StartGameLoop to the
 * runner, which unloads the old level, loads the new one and then starts GameLoopCR as a routine
 * of its own. That routine sets the session, waits for the level to end and records a victory. The
 * public operations check the state or the storage first, and all state changes go through
 * SetCurrentState.
 */
#include "shell/levelloop/StateGameController.h"

#include "engine/base/Log.h"
#include "engine/content/Type.h"
#include "engine/scene/Transform.h"

using namespace Engine;

namespace VantorGames {
namespace {

using LevelListener = LevelController::EventListener;

/// Takes the loop's listener off its level, also when the loop is stopped while it waits.
struct LevelEndedSubscription {
    LevelEndedSubscription(Ref<LevelController> level, LevelListener listener)
        : level(level), listener(listener) {
        level->LevelEnded.Add(listener);
    }
    ~LevelEndedSubscription() {
        // The level may have been destroyed while the loop waited, and then there is no list left
        // to leave.
        if (level) {
            level->LevelEnded.Remove(listener);
        }
    }
    // A copy would take the listener off when the first of the two is destroyed, and the loop
    // would miss the end.
    LevelEndedSubscription(const LevelEndedSubscription&) = delete;
    LevelEndedSubscription& operator=(const LevelEndedSubscription&) = delete;

    Ref<LevelController> level;
    LevelListener listener;
};

}  // namespace

void StateGameController::Describe(Type<StateGameController>& type) {
    type.Field("levelStorage", &StateGameController::levelStorage);
    type.Operation("Prepare", &StateGameController::Prepare);
    type.Operation("Pause", &StateGameController::Pause);
    type.Operation("Resume", &StateGameController::Resume);
    type.Operation("StartNextLevel", &StateGameController::StartNextLevel);
}

void StateGameController::OnWake() {
    levelLoadingRunner = CoroutineRunner::CreateCoroutineRunner(false);
    levelLoadingRunner->GetTransform()->SetParent(GetTransform(), Keep::LocalPlacement);
}

void StateGameController::Prepare() {
    if (currentState == State::GameEnded) {
        SetCurrentState(State::Prepare);
    }
}

void StateGameController::Pause() {
    if (currentState == State::Playing) {
        // Playing is first entered after PlayUntilEnded has set the session, so there is one to
        // use here.
        currentSession->LevelController()->PauseLevel();
        SetCurrentState(State::Pause);
    }
}

void StateGameController::Resume() {
    if (currentState == State::Pause) {
        currentSession->LevelController()->ResumeLevel();
        SetCurrentState(State::Playing);
    }
}

void StateGameController::StartNextLevel() {
    if (HasLevels()) {
        // With nothing won yet the stored -1 asks for index 0. In a list of three, a stored 2 asks
        // for 3, which loops back to the first level.
        StartLevel(levelStorage->GetLevel(playerAchievedLevel.GetValue() + 1,
                                          LevelStorage::EndOfLevelBehaviour::LoopBack));
    }
}

void StateGameController::StartLevel(Ref<LevelAsset> level) {
    // The managed routine is over once it has started the game loop, so a level in play does not
    // block the next start.
    levelLoadingRunner->StartManagedCoroutine(StartGameLoop(level),
                                              CoroutineRunner::InteruptBehaviour::Ignore);
}

Routine StateGameController::UnloadLevel() {
    if (!currentSession) {
        co_return;
    }
    const std::shared_ptr<LevelAsset::IAsyncLevelUnload> unload =
        currentSession->LevelAsset()->UnLoadLevelAsync(currentSession->LevelController());
    // The new level is loaded only after this wait, so that it does not wake beside the old one.
    co_await Until([unload] { return unload->Finished(); });
}

Routine StateGameController::StartGameLoop(Ref<LevelAsset> level) {
    co_await UnloadLevel();

    const std::shared_ptr<LevelAsset::IAsyncLevelLoad> load = level->LoadLevelAsync();
    co_await Until([load] { return load->Finished(); });

    // The loop of a level that was replaced still waits for an end that will never come.
    gameLoop.Stop();
    gameLoop = StartRoutine(GameLoopCR(GameSession(level, load->GetLevelController())));
}

Routine StateGameController::GameLoopCR(GameSession session) {
    co_await PlayUntilEnded(session);

    const Ref<LevelController> level = session.LevelController();
    // A lost level leaves the stored index alone: with 1 stored, losing level 2 makes
    // StartNextLevel give level 2 again.
    if (level && level->IsVictory()) {
        playerAchievedLevel.SetValue(levelStorage->GetLevelIndex(session.LevelAsset()));
    }
}

Routine StateGameController::PlayUntilEnded(GameSession session) {
    currentSession = session;
    SetCurrentState(State::Playing);

    {
        // Shared by the listener and the wait, so the flag lives as long as either still holds it.
        const auto hasEnded = std::make_shared<bool>(false);
        const LevelEndedSubscription subscription(
            session.LevelController(),
            LevelListener(this, [hasEnded](Ref<LevelController>) { *hasEnded = true; }));
        co_await Until([hasEnded] { return *hasEnded; });
    }

    // The block above has ended, so the listener is off the level before anyone hears of
    // GameEnded.
    SetCurrentState(State::GameEnded);
}

void StateGameController::SetCurrentState(State value) {
    // A level that replaces one still Playing therefore raises no StateChanged.
    if (value != currentState) {
        currentState = value;
        StateChanged.Invoke();
    }
}

bool StateGameController::HasLevels() const {
    if (!levelStorage) {
        Log::Warning("LevelStorage is null");
        return false;
    }
    if (levelStorage->LevelAssets().empty()) {
        Log::Error("The level list {} holds no level, so none can start", levelStorage->Name());
        return false;
    }
    return true;
}

}  // namespace VantorGames
