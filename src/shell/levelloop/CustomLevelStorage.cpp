/*
 * Replaces the plain wrap-around of the base storage with one that repeats only the later levels.
 * Clamp and At still come from the base.
 */
#include "shell/levelloop/CustomLevelStorage.h"

#include <algorithm>

#include "engine/content/Type.h"

using namespace Engine;
using VantorGames::LevelAsset;

void CustomLevelStorage::Describe(Type<CustomLevelStorage>& type) {
    type.Base<LevelStorage>();
    type.Field("loopBackStartLevel", &CustomLevelStorage::loopBackStartLevel);
    type.Field("playerAchievedContinuousLevel", &CustomLevelStorage::playerAchievedContinuousLevel);
}

Ref<LevelAsset> CustomLevelStorage::GetLevel(int levelIndex, EndOfLevelBehaviour behaviour) const {
    return At(behaviour == EndOfLevelBehaviour::Stay ? Clamp(levelIndex) : GetLevelIndex(levelIndex));
}

int CustomLevelStorage::GetLevelIndex(int levelIndex) const {
    const int count = static_cast<int>(levelAssets.size());
    // An empty list would give std::clamp an upper bound below its lower one. At turns the -1 into
    // null.
    if (count == 0) {
        return -1;
    }
    if (levelIndex < count) {
        return levelIndex;
    }

    const int loopStart = std::clamp(loopBackStartLevel, 0, count - 1);
    // With ten levels and a loop start of 3, index 10 gives 3 + 7 % 7 = 3 and index 16 gives 3 +
    // 13 % 7 = 9. The clamp keeps the divisor at 1 or more.
    return loopStart + (levelIndex - loopStart) % (count - loopStart);
}
