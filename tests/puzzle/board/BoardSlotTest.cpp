/*
 * Checks how board slots wake, hand out their preset boxes and move between stages, and how the
 * list type behind the grid treats bad indices. Apart from the list test, the slots are written as
 * scene text and spawned through the board fixture, so waking has already happened when the checks
 * begin.
 */
#include "puzzle/board/BoardSlot.h"

#include "puzzle/board/BoardFixture.h"
#include "puzzle/board/CustomList.h"
#include "support/LogWatch.h"

using namespace Engine;
using namespace Carrowind;

namespace {

class BoardSlotTest : public BoardFixture {};

}  // namespace

TEST(CustomList, ReadingOutsideGivesNoneWhileWritingOutsideFails) {
    PuzzleGame game;
    const Ref<SceneObject> slot = game.Spawn("components: [BoardSlot]");
    CustomList<CustomList<Ref<BoardSlot>>> grid;
    for (int x = 0; x < 2; ++x) {
        CustomList<Ref<BoardSlot>> column;
        for (int y = 0; y < 3; ++y) {
            column.Add(slot->GetComponent<BoardSlot>());
        }
        grid.Add(column);
    }

    // The grid is 2 by 3. An x of -1 or 2 yields an empty column, whose own reading yields none,
    // so the double index needs no check in between.
    const struct {
        int x, y;
        bool isSlot;
    } cases[] = {{0, 0, true}, {1, 2, true}, {-1, 0, false}, {2, 0, false}, {0, -1, false}, {0, 3, false}};
    for (const auto& [x, y, isSlot] : cases) {
        EXPECT_EQ(static_cast<bool>(grid[x][y]), isSlot) << x << ", " << y;
    }
    EXPECT_THROW(grid.Set(2, {}), std::out_of_range);
    EXPECT_THROW(grid.Insert(3, {}), std::out_of_range);
    EXPECT_THROW(grid.RemoveAt(-1), std::out_of_range);
}

TEST_F(BoardSlotTest, WakingDropsThePreviewsAndAHoleDropsItself) {
    SpawnBoard("", {"{name: Slot0, components: [BoardSlot: {initBoxDataStages: [{initBoxDatas: "
                    "[{colorType: Red, box: Preview}]}]}], children: [{name: Preview}]}",
                    "{name: Hole, components: [BoardSlot: {isRemoved: true}]}"});
    // The hole is gone as soon as the board has spawned, while the preview is looked for only
    // after a frame. The preset outlives its preview object.
    EXPECT_FALSE(board->Find("Column/Hole"));
    game.Step();
    EXPECT_FALSE(board->Find("Column/Slot0/Preview"));
    EXPECT_TRUE(SlotAt(0)->NextInitData());
}

TEST_F(BoardSlotTest, PresetsComeFromTheFrontOfTheCurrentStagesQueue) {
    SpawnBoard(
        "", {Slot(0,
                  "initBoxDataStages: [{initBoxDatas: [{colorType: Red}, {colorType: Blue, chainLayer: 1}]},"
                  " {initBoxDatas: [{colorType: Cyan}]}]")});
    const Ref<BoardSlot> slot = SlotAt(0);
    EXPECT_EQ(slot->NextInitData()->ColorType, ColorType::Red);
    EXPECT_TRUE(slot->RemoveInitData(*slot->NextInitData()));
    EXPECT_EQ(slot->NextInitData()->ChainLayer, 1);

    // Changing the stage switches queues even though Blue was never removed from the first. Stage
    // 2 lies past the last one, so there is no preset and removing one reports false.
    slot->UpdateStage(1);
    EXPECT_EQ(slot->NextInitData()->ColorType, ColorType::Cyan);
    slot->UpdateStage(2);
    EXPECT_FALSE(slot->NextInitData());
    EXPECT_FALSE(slot->RemoveInitData({}));
}

TEST_F(BoardSlotTest, ASlotWithoutStagesAsksForTheLevelAgainAndHasNoPresets) {
    SpawnBoard("", {Slot(0)});
    // The message comes while the board spawns, so no frame is needed before looking for it.
    EXPECT_TRUE(LogWatch::Take(LogKind::Log, "Init the level again please"));
    EXPECT_FALSE(SlotAt(0)->NextInitData());
}
