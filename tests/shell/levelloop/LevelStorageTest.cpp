/*
 * Asks level storages for indices inside, beyond and below their list and checks which level comes
 * back. Levels() writes the level files and authors a storage over them, and Custom() adds the
 * level at which looping starts. IndexOf() turns a level back into its number, so whole tables of
 * cases can be compared as ints. The template that the levels name is written in SetUp(), before
 * any test body runs.
 */
#include <gmock/gmock.h>

#include "shell/ShellGame.h"
#include "shell/levelloop/CustomLevelStorage.h"

using namespace Engine;
using VantorGames::LevelAsset;
using VantorGames::LevelStorage;
using Behaviour = LevelStorage::EndOfLevelBehaviour;

namespace {

/// Storages of `count` levels, named levels/0, levels/1...
class LevelStorageTest : public testing::Test {
protected:
    template <class Storage>
    Ref<Storage> Levels(const std::string& type, int count, std::string more = "") {
        // For a count of 3 this becomes levels/0, levels/1, levels/2. Storages in one test share
        // these files, as the same index is written with the same content.
        std::string list;
        for (int i = 0; i < count; ++i) {
            game.Write(fmt::format("assets/levels/{}.yaml", i),
                       "PrefabBasedLevelAsset: {levelPrefab: level}");
            list += fmt::format("{}levels/{}", i ? ", " : "", i);
        }
        // Counts up so that several storages in one test do not take the same name.
        const std::string name = fmt::format("storage{}", ++storages);
        return game.Author<Storage>(name, fmt::format("{}: {{levelAssets: [{}]{}}}", type, list, more));
    }

    Ref<CustomLevelStorage> Custom(int count, int loopStart) {
        return Levels<CustomLevelStorage>("CustomLevelStorage", count,
                                          fmt::format(", loopBackStartLevel: {}", loopStart));
    }

    // Needs a name that starts with a number; -1 stands for no level.
    static int IndexOf(Ref<LevelAsset> level) { return level ? std::stoi(level->Name()) : -1; }

    ShellGame game;
    int storages = 0;

    void SetUp() override { game.Write("templates/level.yaml", "components: [BaseLevelController]"); }
};

}  // namespace

TEST_F(LevelStorageTest, CustomStorageCyclesFromTheLoopStartAfterTheLastLevel) {
    // Past the end the index is start + (asked - count) % (count - start): for 10 levels from 3,
    // 16 gives 3 + 6 % 7 = 9 and 17 gives 3 again. A start of 20 counts as the last level, 9, and
    // -5 as 0. An empty storage gives -1.
    const struct {
        int count, loopStart, asked, expected;
    } cases[] = {
        {10, 3, 9, 9},   {10, 3, 10, 3},  {10, 3, 16, 9},  {10, 3, 17, 3}, {10, 20, 10, 9},
        {10, 20, 55, 9}, {10, -5, 10, 0}, {10, -5, 13, 3}, {2, 3, 7, 1},   {0, 3, 4, -1},
    };
    for (const auto& [count, loopStart, asked, expected] : cases) {
        const auto storage = Custom(count, loopStart);
        EXPECT_EQ(storage->GetLevelIndex(asked), expected) << count << ", " << loopStart << ", " << asked;
        EXPECT_EQ(IndexOf(storage->GetLevel(asked, Behaviour::LoopBack)), expected) << asked;
    }
}

TEST_F(LevelStorageTest, StayKeepsToTheListAndLoopBackGoesRoundIt) {
    // Stay clamps: 5 gives 2 and -2 gives 0. Looping, the plain storage takes 4 % 3 = 1, while the
    // custom one, starting at 1, gives 1 + (4 - 3) % 2 = 2.
    const struct {
        int asked;
        Behaviour behaviour;
        int plain, custom;
    } cases[] = {
        {5, Behaviour::Stay, 2, 2},     {-2, Behaviour::Stay, 0, 0},    {1, Behaviour::Stay, 1, 1},
        {7, Behaviour::LoopBack, 1, 1}, {3, Behaviour::LoopBack, 0, 1}, {4, Behaviour::LoopBack, 1, 2},
        {2, Behaviour::LoopBack, 2, 2},
    };
    const auto plain = Levels<LevelStorage>("LevelStorage", 3);
    const auto custom = Custom(3, 1);
    for (const auto& [asked, behaviour, plainIndex, customIndex] : cases) {
        EXPECT_EQ(IndexOf(plain->GetLevel(asked, behaviour)), plainIndex) << asked;
        EXPECT_EQ(IndexOf(custom->GetLevel(asked, behaviour)), customIndex) << asked;
    }

    EXPECT_EQ(plain->GetLevelIndex(Content::Load<LevelAsset>("levels/2")), 2);
    game.Write("assets/stray.yaml", "PrefabBasedLevelAsset: {levelPrefab: level}");
    // A level outside the list has no index, even though it loads.
    EXPECT_EQ(plain->GetLevelIndex(Content::Load<LevelAsset>("stray")), -1);
    EXPECT_FALSE(Levels<LevelStorage>("LevelStorage", 0)->GetLevel(4, Behaviour::LoopBack));
}
