/*
 * Holds the ordered list of levels and maps a level index onto it, either stopping at the ends or
 * wrapping round. Lookups finish in At, which answers null for a position outside the list.
 */
#include "shell/levelloop/LevelStorage.h"

#include <algorithm>

#include "engine/content/Type.h"

using namespace Engine;

namespace VantorGames {

void LevelStorage::Describe(Type<LevelStorage>& type) {
    type.Field("levelAssets", &LevelStorage::levelAssets);
}

Ref<LevelAsset> LevelStorage::GetLevel(int levelIndex, EndOfLevelBehaviour behaviour) const {
    const int count = static_cast<int>(levelAssets.size());
    // Returning here also keeps the remainder below from dividing by zero.
    if (count == 0) {
        return nullptr;
    }
    if (behaviour == EndOfLevelBehaviour::Stay) {
        return At(Clamp(levelIndex));
    }
    // A remainder that is never negative.
    return At((levelIndex % count + count) % count);
}

int LevelStorage::GetLevelIndex(Ref<LevelAsset> levelAsset) const {
    const auto found = std::ranges::find(levelAssets, levelAsset);
    // An asset listed twice gives its first position.
    return found == levelAssets.end() ? -1 : static_cast<int>(found - levelAssets.begin());
}

Ref<LevelAsset> LevelStorage::At(int position) const {
    const bool isInList = position >= 0 && position < static_cast<int>(levelAssets.size());
    return isInList ? levelAssets[position] : nullptr;
}

int LevelStorage::Clamp(int levelIndex) const {
    // The inner max keeps the upper bound from falling to -1 for an empty list, which std::clamp
    // does not allow. The result is then 0, which At still turns into null.
    return std::clamp(levelIndex, 0, std::max(0, static_cast<int>(levelAssets.size()) - 1));
}

}  // namespace VantorGames
