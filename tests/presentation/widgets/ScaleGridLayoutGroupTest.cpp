/*
 * Checks a grid that centres each row by the number of cells in that row and applies one scale to
 * its cells. Each test builds a group from a template, changes its settings or children, and calls
 * UpdateView() before it reads the places. Cells() then lists the cells that were laid out, in
 * child order and without the inactive ones.
 */
#include "presentation/widgets/ScaleGridLayoutGroup.h"

#include <gtest/gtest.h>

#include "presentation/CanvasGame.h"
#include "support/LogWatch.h"

using namespace Engine;

namespace {

/// A group at [30, 40], 100 high about its middle, so that its bottom offset is -10.
class ScaleGridLayoutGroupTest : public testing::Test {
protected:
    // Builds the template as text; with no fields the component keeps its defaults. The comma left
    // after the last cell is allowed in a YAML flow list.
    Ref<ScaleGridLayoutGroup> Group(int cells, const std::string& fields = "") {
        std::string children;
        for (int i = 0; i < cells; ++i) {
            children += "{name: Cell" + std::to_string(i) + ", rect: {size: 50}}, ";
        }
        return game.Show<ScaleGridLayoutGroup>(
            "{rect: {position: [30, 40], size: [200, 100]}, components: [ScaleGridLayoutGroup: {" + fields +
            "}], children: [" + children + "]}");
    }

    CanvasGame game;
};

Vector2 Place(Ref<SceneObject> cell) {
    return cell->GetRectTransform()->AnchoredPosition();
}

}  // namespace

TEST_F(ScaleGridLayoutGroupTest, CentresEachRowOnItsOwnCountAndStepsRowsDown) {
    const auto group =
        Group(8, "cellScale: 0.5, spacing: [100, 80], startingPointOffset: [10, 5], fixedColumn: 3");
    const Ref<SceneObject> hidden = group->GetObject()->Find("Cell3");
    // Hiding one of eight cells leaves seven, which fill rows of 3, 3 and 1.
    hidden->SetActive(false);
    group->UpdateView();

    // x = 30 + 10 - (n / 2 - 1 / 2) * 100 + 100 * column; y = 40 + 10 - 5 - 80 * row.
    const Vector2 expected[] = {{-60, 45}, {40, 45},   {140, 45}, {-60, -35},
                                {40, -35}, {140, -35}, {40, -115}};
    // The last row holds one cell, so its shift is (1 / 2 - 1 / 2) * 100 = 0 and it sits at x =
    // 40, with y = 45 - 160 = -115.
    ASSERT_EQ(group->Cells().size(), 7u);
    for (size_t i = 0; i < 7; ++i) {
        const Ref<SceneObject> cell = group->Cells()[i]->GetObject();
        EXPECT_EQ(Place(cell), expected[i]) << cell->Name();
        EXPECT_EQ(cell->GetTransform()->LocalScale(), Vector3(0.5f)) << cell->Name();
    }
    EXPECT_EQ(group->Cells()[3]->GetObject()->Name(), "Cell4");
    // The hidden cell is passed over altogether, so it keeps the place and scale it was built
    // with.
    EXPECT_EQ(Place(hidden), Vector2(0, 0));
    EXPECT_EQ(hidden->GetTransform()->LocalScale(), Vector3(1));
}

TEST_F(ScaleGridLayoutGroupTest, TakesItsSettingsAndChildrenAnewOnEachUpdate) {
    const auto group = Group(4);
    group->UpdateView();
    EXPECT_EQ(Place(group->Cells()[3]->GetObject()), Vector2(30, 50)) << "one column, no spacing";

    group->SetFixedColumn(2);
    group->SetSpacing({60, 30});
    group->SetCellScale(2);
    group->GetObject()->Find("Cell0")->SetActive(false);
    group->UpdateView();
    // Three cells are left in two columns: the first row starts at 30 - 0.5 * 60 = 0, and the lone
    // third cell is centred at 30, one step of 30 lower.
    const Vector2 expected[] = {{0, 50}, {60, 50}, {30, 20}};
    ASSERT_EQ(group->Cells().size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(Place(group->Cells()[i]->GetObject()), expected[i]) << i;
        EXPECT_EQ(group->Cells()[i]->LocalScale(), Vector3(2)) << i;
    }

    // A column count of zero is reported as an error, and the cells are still gathered.
    group->SetFixedColumn(0);
    group->UpdateView();
    EXPECT_TRUE(LogWatch::TakeError("in 0 columns"));
    EXPECT_EQ(group->Cells().size(), 3u);
}
