/*
 * Checks how SummaryUI spreads card groups over its cells and passes scale, spacing and column
 * count to the grid. Each test spawns a panel with a chosen number of cells, calls SetupCards
 * twice and reads the cells, the ScaleGridLayoutGroup or both. The second call shows that nothing
 * of the first, such as visible cells or a reduced scale, carries over.
 */
#include "meta/unpack/SummaryUI.h"

#include <gtest/gtest.h>

#include "meta/gacha/GachaCard.h"
#include "meta/unpack/AbstractCardController.h"
#include "meta/unpack/UnpackFixture.h"
#include "presentation/widgets/ScaleGridLayoutGroup.h"

using namespace Engine;
using GachaSystem::Core::DuplicateGachaCardsGroup;
using VantorGames::UnpackAnimation::AbstractCardController;
using VantorGames::UnpackAnimation::SummaryUI;

namespace {

class SummaryUITest : public testing::Test {
protected:
    /// A panel of `cells` cells whose scale halves at four columns.
    Ref<SummaryUI> Spawn(int cells) {
        // One string builds the cell objects and the other lists the same cells for
        // cardControllers, so both must use the same names.
        std::string children;
        std::string listed;
        for (int cell = 0; cell < cells; ++cell) {
            children += fmt::format("{{name: Cell{}, rect: {{}}, components: [TestCardView]}}, ", cell);
            listed += fmt::format("Cell{}, ", cell);
        }
        return game.Spawn<SummaryUI>(fmt::format(R"(
            rect: stretch
            components:
              - SummaryUI:
                  scaleGridLayoutGroup: Grid
                  cellScaleAnimationCurve: {{straight: [[1, 1], [4, 0.5], [5, 0.5]]}}
                  cardControllers: [{}]
            children:
              - name: Grid
                rect: stretch
                components: [ScaleGridLayoutGroup: {{cellScale: 0.8, spacing: [200, 300]}}]
                children: [{}]
        )",
                                                 listed, children));
    }

    std::vector<DuplicateGachaCardsGroup> Groups(int count) const {
        // The groups all hold the same card; the panel fills a cell per group, so the cards need
        // not differ.
        return std::vector<DuplicateGachaCardsGroup>(count, {1, card, false});
    }

    static std::vector<bool> Shown(Ref<SummaryUI> summary) {
        std::vector<bool> shown;
        for (const Ref<AbstractCardController> cell : summary->CardControllers()) {
            shown.push_back(cell->GetObject()->IsActive() && cell->IsAnimationEnded());
        }
        return shown;
    }

    UnpackGame game;
    // Built with game, so it must stay declared after it: members are initialised in declaration
    // order.
    std::shared_ptr<GachaSystem::Core::GachaCard> card =
        game.Author<GachaSystem::Core::GachaCard>("summary-card", "GachaCard: {}")->Clone({});
};

}  // namespace

TEST_F(SummaryUITest, ShowsACellForEachGroupAndHidesTheRest) {
    const auto summary = Spawn(8);
    summary->SetupCards(Groups(8), 4);
    // All eight cells were shown by the first call, so the last five have to be hidden again, not
    // merely left alone.
    summary->SetupCards(Groups(3), 3);
    EXPECT_EQ(Shown(summary), (std::vector<bool>{true, true, true, false, false, false, false, false}));
    EXPECT_EQ(summary->GetObject()->Find("Grid")->GetComponent<ScaleGridLayoutGroup>()->Cells().size(), 3u);
}

TEST_F(SummaryUITest, ScalesTheCellsAndTheirSpacingByTheColumnCount) {
    const auto summary = Spawn(4);
    const auto grid = summary->GetObject()->Find("Grid")->GetComponent<ScaleGridLayoutGroup>();
    summary->SetupCards(Groups(4), 4);
    // Four columns read 0.5 from the curve, so the scale is 0.8 * 0.5 = 0.4 and the spacing (200,
    // 300) becomes (100, 150).
    EXPECT_FLOAT_EQ(grid->CellScale(), 0.4f);
    EXPECT_EQ(grid->Spacing(), Vector2(100, 150));
    EXPECT_EQ(grid->FixedColumn(), 4);

    // One column reads 1 from the curve; scaling the last result instead of the authored one would
    // leave 0.4.
    summary->SetupCards(Groups(1), 1);
    EXPECT_FLOAT_EQ(grid->CellScale(), 0.8f) << "from the authored scale, not the last one";
    EXPECT_EQ(grid->Spacing(), Vector2(200, 300));
}

TEST_F(SummaryUITest, GrowsCopiesOfTheFirstCellUntilEveryGroupShows) {
    const auto summary = Spawn(2);
    summary->SetupCards(Groups(5), 5);
    EXPECT_EQ(Shown(summary), std::vector<bool>(5, true));
    const auto grid = summary->GetObject()->Find("Grid");
    EXPECT_EQ(grid->ChildCount(), 5);
    EXPECT_EQ(grid->GetComponent<ScaleGridLayoutGroup>()->Cells().size(), 5u);

    // Grown cells are kept and hidden: five still exist, and two of them are active.
    summary->SetupCards(Groups(2), 2);
    EXPECT_EQ(Shown(summary), (std::vector<bool>{true, true, false, false, false}));
}
