#pragma once

#include "core/data/TypedVariables.h"
#include "shell/levelloop/LevelStorage.h"

/// The game's levels: past the last one, play goes round the levels from `loopBackStartLevel` on, for ever.
class CustomLevelStorage : public VantorGames::LevelStorage {
public:
    static void Describe(Engine::Type<CustomLevelStorage>& type);

    Engine::Ref<IntVariable> PlayerAchievedContinuousLevel() const { return playerAchievedContinuousLevel; }

    /// LoopBack goes through GetLevelIndex(int).
    Engine::Ref<VantorGames::LevelAsset> GetLevel(int levelIndex,
                                                  EndOfLevelBehaviour behaviour) const override;

    using LevelStorage::GetLevelIndex;
    /// The list position of a level index that may run past the end of the list: -1 for an empty list.
    int GetLevelIndex(int levelIndex) const;

private:
    int loopBackStartLevel = 3;  ///< A list position.
    Engine::Ref<IntVariable> playerAchievedContinuousLevel;
};
