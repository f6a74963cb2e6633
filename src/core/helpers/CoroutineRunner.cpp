#include "core/helpers/CoroutineRunner.h"

#include "engine/base/Log.h"
#include "engine/content/Type.h"
#include "engine/scene/Scenes.h"

using namespace Engine;

namespace VantorGames {

void CoroutineRunner::Describe(Type<CoroutineRunner>& type) {
    type.Operation("StopManagedCoroutine", &CoroutineRunner::StopManagedCoroutine);
}

Ref<CoroutineRunner> CoroutineRunner::CreateCoroutineRunner(bool dontDestroyOnLoad) {
    const Ref<SceneObject> object = SceneObject::Create("Coroutine-Runner");
    if (dontDestroyOnLoad) {
        Scenes::KeepAcrossLoads(object);
    }
    return object->AddComponent<CoroutineRunner>();
}

void CoroutineRunner::StartManagedCoroutine(Routine routine, InteruptBehaviour behaviour) {
    if (isRunning && behaviour == InteruptBehaviour::Ignore) {
        return;
    }
    StopManagedCoroutine();

    const int run = ++currentRun;
    const RoutineHandle started = StartRoutine(Manage(std::move(routine), run));
    if (run == currentRun) {
        currentCoroutine = started;
    } else {
        // Its own first step stopped or replaced it, before there was a handle to stop it by.
        started.Stop();
    }
}

void CoroutineRunner::StopManagedCoroutine() {
    ++currentRun;
    isRunning = false;
    currentCoroutine.Stop();
}

Routine CoroutineRunner::Manage(Routine routine, int run) {
    isRunning = true;
    try {
        co_await std::move(routine);
    } catch (...) {
        // A failure must not leave the runner busy, ignoring every later routine.
        Log::CurrentException();
    }

    if (run == currentRun) {
        isRunning = false;
    }
}

}  // namespace VantorGames
