#pragma once

#include <memory>

#include "engine/object/Asset.h"
#include "shell/levelloop/LevelController.h"

namespace VantorGames {

/// Knows how to put one level into the scene and take it out again, at once or over several frames.
class LevelAsset : public Engine::Asset {
public:
    /// A load under way.
    class IAsyncLevelLoad {
    public:
        virtual ~IAsyncLevelLoad() = default;
        virtual bool Finished() const = 0;
        /// From 0 to 1.
        virtual float GetProgress() const = 0;
        /// The new level's controller, once finished.
        virtual Engine::Ref<LevelController> GetLevelController() const = 0;
    };

    /// An unload under way.
    class IAsyncLevelUnload {
    public:
        virtual ~IAsyncLevelUnload() = default;
        virtual bool Finished() const = 0;
        virtual float GetProgress() const = 0;
    };

    virtual bool CanBeLoadedImmediately() const = 0;
    virtual bool CanBeUnloadedImmediately() const = 0;
    virtual Engine::Ref<LevelController> LoadLevelImmediately() = 0;
    virtual std::shared_ptr<IAsyncLevelLoad> LoadLevelAsync() = 0;
    virtual void UnLoadLevelImmediately(Engine::Ref<LevelController> level) = 0;
    virtual std::shared_ptr<IAsyncLevelUnload> UnLoadLevelAsync(Engine::Ref<LevelController> level) = 0;
};

}  // namespace VantorGames
