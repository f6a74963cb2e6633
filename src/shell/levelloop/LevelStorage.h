#pragma once

#include <vector>

#include "engine/object/Asset.h"
#include "shell/levelloop/LevelAsset.h"

namespace VantorGames {

/// The levels in the order in which they are played.
class LevelStorage : public Engine::Asset {
public:
    /// What an index past the last level gives.
    enum class EndOfLevelBehaviour { Stay, LoopBack };

    static void Describe(Engine::Type<LevelStorage>& type);

    const std::vector<Engine::Ref<LevelAsset>>& LevelAssets() const { return levelAssets; }
    void SetLevelAssets(std::vector<Engine::Ref<LevelAsset>> value) { levelAssets = std::move(value); }

    /// Stay keeps to the first and the last level; LoopBack starts again from the first. Empty when the list
    /// is.
    virtual Engine::Ref<LevelAsset> GetLevel(int levelIndex, EndOfLevelBehaviour behaviour) const;
    /// -1 when it is not in the list.
    virtual int GetLevelIndex(Engine::Ref<LevelAsset> levelAsset) const;

protected:
    /// Empty outside the list.
    Engine::Ref<LevelAsset> At(int position) const;
    /// The position nearest to the index.
    int Clamp(int levelIndex) const;

    std::vector<Engine::Ref<LevelAsset>> levelAssets;
};

}  // namespace VantorGames
