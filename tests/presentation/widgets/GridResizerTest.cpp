#include "presentation/widgets/GridResizer.h"

#include <gtest/gtest.h>

#include "presentation/CanvasGame.h"
#include "support/LogWatch.h"

using namespace Engine;

namespace {

/// A grid of three children, the third hidden and one of them with a child of its own, and two panels that
/// fit it: one with 20 units besides the grid, one with none.
class GridResizerTest : public testing::Test {
protected:
    Ref<GridResizer> Resizer(std::string_view constraint, int activeChildren) {
        const auto resizer = game.Show<GridResizer>(R"(
            rect: {}
            components:
              - GridResizer:
                  gridLayoutGroup: Grid
                  resizeInfos: [{rectTransform: Panel, initSize: 20}, {rectTransform: Bare}]
            children:
              - {name: Panel, rect: {size: [300, 200]}}
              - {name: Bare, rect: stretch}
              - name: Grid
                rect: {}
                components:
                  - GridLayoutGroup: {cellSize: [100, 50], spacing: [10, 4], padding: [1, 2, 3, 4],
                                      constraint: )" +
                                                    std::string(constraint) + R"(, constraintCount: 3}
                children:
                  - {name: A, children: [name: Inner]}
                  - name: B
                  - {name: C, active: false})");
        const Ref<SceneObject> grid = resizer->GetObject()->Find("Grid");
        for (int i = activeChildren; i < 2; ++i) {
            grid->Child(i)->SetActive(false);
        }
        return resizer;
    }

    Vector2 Size(Ref<GridResizer> resizer, const char* name) {
        return resizer->GetObject()->Find(name)->GetRectTransform()->Size();
    }

    CanvasGame game;
};

}  // namespace

TEST_F(GridResizerTest, CountsEachActiveChildAsOneRowOrColumnWhateverTheGridsCount) {
    const struct {
        const char* constraint;
        int active;
        Vector2 panel, bare;
    } cases[] = {
        // Rows: 50 a cell, 4 between two, 2 below and 4 above.
        {"FixedColumnCount", 2, {300, 20 + 100 + 4 + 6}, {100, 110}},
        {"FixedColumnCount", 1, {300, 20 + 50 + 6}, {100, 56}},
        {"FixedColumnCount", 0, {300, 20 + 6}, {100, 6}},
        // Columns: 100 a cell, 10 between two, 1 on the left and 3 on the right.
        {"FixedRowCount", 2, {20 + 200 + 10 + 4, 200}, {214, 100}},
        {"FixedRowCount", 0, {20 + 4, 200}, {4, 100}},
    };
    for (const auto& [constraint, active, panel, bare] : cases) {
        const auto resizer = Resizer(constraint, active);
        resizer->UpdateSize();
        EXPECT_EQ(Size(resizer, "Panel"), panel) << constraint << ", " << active;
        EXPECT_EQ(Size(resizer, "Bare"), bare) << constraint << ", " << active;
    }
}

TEST_F(GridResizerTest, RefusesAFlexibleGrid) {
    const auto resizer = Resizer("Flexible", 2);
    resizer->UpdateSize();
    EXPECT_TRUE(LogWatch::TakeError("I don't handle other cases"));
    EXPECT_EQ(Size(resizer, "Panel"), Vector2(300, 200));
}
