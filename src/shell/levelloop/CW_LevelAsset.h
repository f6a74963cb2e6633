#pragma once

#include "shell/levelloop/PrefabBasedLevelAsset.h"

/// A puzzle level: a template whose root carries the puzzle's level controller. It loads and unloads as a
/// PrefabBasedLevelAsset does.
class CW_LevelAsset : public VantorGames::LevelAsset {
public:
    using AsyncLevelLoad = VantorGames::PrefabBasedLevelAsset::AsyncLevelLoad;
    using AsyncLevelUnload = VantorGames::PrefabBasedLevelAsset::AsyncLevelUnload;

    static void Describe(Engine::Type<CW_LevelAsset>& type);

    bool CanBeLoadedImmediately() const override { return true; }
    bool CanBeUnloadedImmediately() const override { return true; }
    Engine::Ref<VantorGames::LevelController> LoadLevelImmediately() override;
    std::shared_ptr<IAsyncLevelLoad> LoadLevelAsync() override;
    void UnLoadLevelImmediately(Engine::Ref<VantorGames::LevelController> level) override;
    std::shared_ptr<IAsyncLevelUnload> UnLoadLevelAsync(
        Engine::Ref<VantorGames::LevelController> level) override;

private:
    Engine::Ref<VantorGames::LevelController> levelPrefab;
};
