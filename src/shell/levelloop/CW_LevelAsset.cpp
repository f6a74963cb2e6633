/*
 * Hands each load and unload to PrefabBasedLevelAsset's static functions, adding only the template
 * to copy.
 */
#include "shell/levelloop/CW_LevelAsset.h"

#include "engine/content/Type.h"

using namespace Engine;
using VantorGames::LevelController;
using VantorGames::PrefabBasedLevelAsset;

void CW_LevelAsset::Describe(Type<CW_LevelAsset>& type) {
    type.Field("levelPrefab", &CW_LevelAsset::levelPrefab);
}

Ref<LevelController> CW_LevelAsset::LoadLevelImmediately() {
    return PrefabBasedLevelAsset::Instantiate(levelPrefab);
}

std::shared_ptr<CW_LevelAsset::IAsyncLevelLoad> CW_LevelAsset::LoadLevelAsync() {
    // The copy is made during this call, before the load object that wraps it exists, so its cost
    // falls on the caller's frame.
    return std::make_shared<AsyncLevelLoad>(PrefabBasedLevelAsset::Instantiate(levelPrefab));
}

void CW_LevelAsset::UnLoadLevelImmediately(Ref<LevelController> level) {
    // The unload object that Destroy returns is dropped here, so the caller cannot follow its
    // progress.
    PrefabBasedLevelAsset::Destroy(level);
}

std::shared_ptr<CW_LevelAsset::IAsyncLevelUnload> CW_LevelAsset::UnLoadLevelAsync(
    Ref<LevelController> level) {
    return PrefabBasedLevelAsset::Destroy(level);
}
