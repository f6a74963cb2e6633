#pragma once

#include <optional>

#include "core/helpers/CoroutineRunner.h"
#include "core/persistence/PlayerPrefPersistent.h"
#include "engine/object/EventList.h"
#include "shell/levelloop/GameSession.h"
#include "shell/levelloop/LevelStorage.h"

namespace VantorGames {

/// Runs the levels of the main scene one at a time: takes out the level in play, puts in the next, and
/// watches it until it ends. A start while the previous one is still unloading or loading is dropped.
class StateGameController : public Engine::Component {
public:
    enum class State { Prepare, Playing, Pause, GameEnded };

    static void Describe(Engine::Type<StateGameController>& type);

    State CurrentState() const { return currentState; }
    Engine::Ref<VantorGames::LevelStorage> LevelStorage() const { return levelStorage; }
    /// None until the first level has loaded; it stays on the last level after that ends.
    const std::optional<GameSession>& CurrentSession() const { return currentSession; }

    /// Only from GameEnded.
    virtual void Prepare();
    /// Only while Playing; pauses the level first.
    virtual void Pause();
    /// Only in Pause; resumes the level first.
    virtual void Resume();
    /// The level after the last one won, from the player's preferences.
    virtual void StartNextLevel();
    /// Replaces the level in play, if any.
    virtual void StartLevel(Engine::Ref<LevelAsset> level);

    /// After every change of CurrentState.
    Engine::EventList<> StateChanged;

protected:
    void OnWake() override;

    virtual Engine::Routine UnloadLevel();
    virtual Engine::Routine StartGameLoop(Engine::Ref<LevelAsset> level);
    /// Watches one level until it ends.
    virtual Engine::Routine GameLoopCR(GameSession session);

    /// Playing, until the session's level ends; then GameEnded.
    Engine::Routine PlayUntilEnded(GameSession session);
    void SetCurrentState(State value);
    /// Logs why, when the storage can give no level.
    bool HasLevels() const;

    Engine::Ref<VantorGames::LevelStorage> levelStorage;

private:
    State currentState = State::GameEnded;
    PlayerPrefPersistent::Int playerAchievedLevel{"PLAYER_ACHIEVED_LEVEL", -1};
    std::optional<GameSession> currentSession;
    Engine::Ref<CoroutineRunner> levelLoadingRunner;
    Engine::RoutineHandle gameLoop;
};

}  // namespace VantorGames
