#include "shell/startup/GameManager.h"

#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"

using namespace Engine;

namespace VantorGames::GameManagement {

constinit GameManager::SpawnEvent GameManager::onSpawnCompleted;

void GameManager::SpawnEvent::Add(Listener<> listener) {
    listeners->Add(listener);
    // One that a waking manager adds is still in time for the raise, and must not run twice.
    if (!*isSpawning && IsSpawned()) {
        listener();
    }
}

void GameManager::Spawn() {
    const Ref<SceneObject> original = Resources::Load<SceneObject>(k_GameManagerName);
    if (!original) {
        Log::Error("{}: the resource {} is missing", k_DebugTag, k_GameManagerName);
        return;
    }

    *isSpawning = true;
    Instantiate(original)->SetName(std::string(k_GameManagerName));
    *isSpawning = false;

    onSpawnCompleted.listeners->Invoke();
}

bool GameManager::IsSpawned() {
    return static_cast<bool>(Instance());
}

}  // namespace VantorGames::GameManagement
