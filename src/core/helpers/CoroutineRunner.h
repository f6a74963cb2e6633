#pragma once

#include "engine/scene/Component.h"

namespace VantorGames {

/// Runs one routine at a time, for code that is no component itself.
class CoroutineRunner : public Engine::Component {
public:
    /// What a new routine does to one that is still running.
    enum class InteruptBehaviour { Replace, Ignore };

    static void Describe(Engine::Type<CoroutineRunner>& type);

    /// A runner on a new object of its own.
    static Engine::Ref<CoroutineRunner> CreateCoroutineRunner(bool dontDestroyOnLoad);

    /// Stays true when the routine is stopped from outside, by deactivating the runner's object.
    bool IsRunning() const { return isRunning; }

    void StartManagedCoroutine(Engine::Routine routine, InteruptBehaviour behaviour);
    void StopManagedCoroutine();

private:
    Engine::Routine Manage(Engine::Routine routine, int run);

    Engine::RoutineHandle currentCoroutine;
    bool isRunning = false;
    int currentRun = 0;  ///< Changes with every start and stop.
};

}  // namespace VantorGames
