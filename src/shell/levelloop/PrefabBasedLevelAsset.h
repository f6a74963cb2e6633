#pragma once

#include "shell/levelloop/LevelAsset.h"

namespace VantorGames {

/// A level made from one template, whose root carries the level's controller.
class PrefabBasedLevelAsset : public LevelAsset {
public:
    /// A load that was done at once.
    class AsyncLevelLoad final : public IAsyncLevelLoad {
    public:
        explicit AsyncLevelLoad(Engine::Ref<LevelController> levelController)
            : levelController(levelController) {}

        bool Finished() const override { return true; }
        float GetProgress() const override { return 1; }
        Engine::Ref<LevelController> GetLevelController() const override { return levelController; }

    private:
        Engine::Ref<LevelController> levelController;
    };

    /// Finished once the level's object is gone: it is destroyed at the end of the frame, and until then its
    /// listeners and statics would still be found by a level that woke in its place.
    class AsyncLevelUnload final : public IAsyncLevelUnload {
    public:
        explicit AsyncLevelUnload(Engine::Ref<Engine::SceneObject> levelObject) : levelObject(levelObject) {}

        bool Finished() const override { return !levelObject; }
        float GetProgress() const override { return Finished() ? 1 : 0; }

    private:
        Engine::Ref<Engine::SceneObject> levelObject;
    };

    static void Describe(Engine::Type<PrefabBasedLevelAsset>& type);

    /// A copy of the template, as a root of the active scene.
    static Engine::Ref<LevelController> Instantiate(Engine::Ref<LevelController> levelPrefab);
    /// Destroys the level's object at the end of the frame; nothing for a level that is gone.
    static std::shared_ptr<AsyncLevelUnload> Destroy(Engine::Ref<LevelController> level);

    bool CanBeLoadedImmediately() const override { return true; }
    bool CanBeUnloadedImmediately() const override { return true; }
    Engine::Ref<LevelController> LoadLevelImmediately() override;
    std::shared_ptr<IAsyncLevelLoad> LoadLevelAsync() override;
    void UnLoadLevelImmediately(Engine::Ref<LevelController> level) override;
    std::shared_ptr<IAsyncLevelUnload> UnLoadLevelAsync(Engine::Ref<LevelController> level) override;

private:
    Engine::Ref<LevelController> levelPrefab;
};

}  // namespace VantorGames
