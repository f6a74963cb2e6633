/*
 * Makes a level by copying its template and removes it by destroying the copy's object. The
 * immediate and the asynchronous entry points go through the same two static helpers, so the
 * asynchronous ones also start their work within the call and only wrap the outcome in an object
 * that can be polled.
 */
#include "shell/levelloop/PrefabBasedLevelAsset.h"

#include "engine/content/Instantiate.h"
#include "engine/content/Type.h"

using namespace Engine;

namespace VantorGames {

void PrefabBasedLevelAsset::Describe(Type<PrefabBasedLevelAsset>& type) {
    type.Field("levelPrefab", &PrefabBasedLevelAsset::levelPrefab);
}

Ref<LevelController> PrefabBasedLevelAsset::Instantiate(Ref<LevelController> levelPrefab) {
    return Engine::Instantiate(levelPrefab);
}

std::shared_ptr<PrefabBasedLevelAsset::AsyncLevelUnload> PrefabBasedLevelAsset::Destroy(
    Ref<LevelController> level) {
    // For a level that is already gone this is null, so the returned unload is finished from the
    // start.
    const Ref<SceneObject> levelObject = level ? level->GetObject() : nullptr;
    Engine::Destroy(levelObject);
    return std::make_shared<AsyncLevelUnload>(levelObject);
}

Ref<LevelController> PrefabBasedLevelAsset::LoadLevelImmediately() {
    return Instantiate(levelPrefab);
}

std::shared_ptr<LevelAsset::IAsyncLevelLoad> PrefabBasedLevelAsset::LoadLevelAsync() {
    return std::make_shared<AsyncLevelLoad>(Instantiate(levelPrefab));
}

void PrefabBasedLevelAsset::UnLoadLevelImmediately(Ref<LevelController> level) {
    Destroy(level);
}

std::shared_ptr<LevelAsset::IAsyncLevelUnload> PrefabBasedLevelAsset::UnLoadLevelAsync(
    Ref<LevelController> level) {
    return Destroy(level);
}

}  // namespace VantorGames
