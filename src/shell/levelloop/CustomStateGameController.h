#pragma once

#include "core/data/TypedVariables.h"
#include "shell/levelloop/StateGameController.h"

/// The game's level loop, which counts the levels won in a variable of its own.
class CustomStateGameController : public VantorGames::StateGameController {
public:
    static void Describe(Engine::Type<CustomStateGameController>& type);

    /// The level after the last one won, through the storage's loop back.
    void StartNextLevel() override;

protected:
    /// A win counts one more level; a loss counts nothing.
    Engine::Routine GameLoopCR(VantorGames::GameSession session) override;

private:
    /// The list index of the last level won, before the loop back: a persisted variable, so that progress
    /// outlasts the application.
    Engine::Ref<IntVariable> playerAchievedLevelIndex;
};
