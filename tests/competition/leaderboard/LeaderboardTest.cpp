#include "competition/leaderboard/Leaderboard.h"

#include <limits>

#include <gmock/gmock.h>

#include "competition/leaderboard/LeaderboardFixture.h"
#include "competition/leaderboard/LeaderboardRow.h"
#include "engine/scene/RectTransform.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/RectMask.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

/// The authored board on a canvas, over the test's leaderboard. Its section has a row above the player's and
/// one below.
class LeaderboardTest : public LeaderboardFixture {
protected:
    Ref<Leaderboard> SpawnBoard() {
        const auto board = game.Spawn<Leaderboard>(R"(
            rect: stretch
            components: [Canvas, CanvasScaler]
            children:
              - {name: Board, from: leaderboard/board, components: [Leaderboard: {leaderboardManagerSO: leaderboard}]}
        )");
        game.Step();
        return board;
    }

    static Ref<RectTransform> Rect(Ref<Leaderboard> board, std::string_view path) {
        return board->GetObject()->Find(path)->GetRectTransform();
    }

    /// What each row of the player's section shows, top down: the template it came from, the rank and the
    /// name; "-" for a hidden row.
    static std::vector<std::string> Section(Ref<Leaderboard> board) {
        std::vector<std::string> shown;
        for (const Ref<SceneObject> row : board->GetObject()->Find("PlayerSection")->Children()) {
            const Ref<LeaderboardRow> view = row->GetComponent<LeaderboardRow>();
            shown.push_back(
                row->IsActive() ? row->Name() + " " + Label(view, "Badge/Rank") + " " + view->Name() : "-");
        }
        return shown;
    }

    static std::string Label(Ref<LeaderboardRow> row, std::string_view path) {
        return row->GetObject()->Find(path)->GetComponent<TextGraphic>()->ShownText();
    }

    /// The section's top, which is its pivot, against the top of a list row.
    static float Height(Ref<RectTransform> rect) { return rect->Position().y; }
};

}  // namespace

TEST_F(LeaderboardTest, TheListShowsTheTopRanksWithRoundedMedalsAndHidesTheRowsThatHaveNoPlayer) {
    Join({13.5f, 40, 7}, 12.5f);

    const auto board = SpawnBoard();

    const auto& rows = board->Rows();
    ASSERT_EQ(rows.size(), 20u);
    const struct {
        const char* rowTemplate;
        const char* rank;
        const char* name;
        const char* medals;
    } expected[] = {{"FirstRow", "#1", "B1", "40"},
                    {"SecondRow", "#2", "B0", "14"},
                    {"ThirdRow", "#3", "Me", "12"},
                    {"LeaderboardRow", "#4", "B2", "7"}};
    for (size_t index = 0; index < std::size(expected); ++index) {
        EXPECT_TRUE(rows[index]->GetObject()->IsActive());
        EXPECT_EQ(rows[index]->GetObject()->Name(), expected[index].rowTemplate);
        EXPECT_EQ(Label(rows[index], "Badge/Rank"), expected[index].rank);
        EXPECT_EQ(rows[index]->Name(), expected[index].name);
        EXPECT_EQ(Label(rows[index], "Medals"), expected[index].medals);
    }
    EXPECT_TRUE(std::ranges::none_of(rows.begin() + 4, rows.end(),
                                     [](const auto& row) { return row->GetObject()->IsActive(); }));
}

TEST_F(LeaderboardTest, MedalsBeyondTheRangeOfAnIntStopAtItsEndsAndPointsThatAreNoNumberShowNone) {
    Join({3e9f, -std::numeric_limits<float>::infinity()}, std::numeric_limits<float>::quiet_NaN());

    const auto board = SpawnBoard();

    const auto& rows = board->Rows();
    EXPECT_EQ(Label(rows[0], "Medals"), "2147483647");
    EXPECT_EQ(Label(rows[1], "Medals"), "-2147483648");
    EXPECT_EQ(Label(rows[2], "Medals"), "0");
    EXPECT_EQ(Label(board->PlayerRow(), "Medals"), "0");
}

TEST_F(LeaderboardTest, TheSectionShowsTheRanksAroundThePlayerWithTruncatedMedalsFromTheTemplateOfEachRank) {
    Join({13.5f, 40, 7, 3, 1}, 12.5f);

    const auto board = SpawnBoard();

    EXPECT_THAT(Section(board), ElementsAre("SecondRow #2 B0", "ThirdRow #3 Me", "LeaderboardRow #4 B2"));
    EXPECT_EQ(Label(board->PlayerRow(), "Medals"), "12");
    EXPECT_EQ(
        Label(board->GetObject()->Find("PlayerSection")->Child(0)->GetComponent<LeaderboardRow>(), "Medals"),
        "13");
    EXPECT_EQ(board->MergeRow(), board->Rows()[1]);

    // Further down the player's row has a template of its own.
    Points()->SetValue(2);
    board->Refresh();
    EXPECT_THAT(Section(board),
                ElementsAre("LeaderboardRow #4 B3", "PlayerRow #5 Me", "LeaderboardRow #6 B4"));
}

TEST_F(LeaderboardTest, APlayerInTheLeadShowsAloneInTheSectionWhichFollowsTheFirstRow) {
    Join({5, 3}, 10);

    const auto board = SpawnBoard();

    EXPECT_THAT(Section(board), ElementsAre("-", "FirstRow #1 Me", "-"));
    EXPECT_EQ(board->MergeRow(), board->Rows()[0]);
    game.Step();
    EXPECT_FLOAT_EQ(Height(Rect(board, "PlayerSection")), Height(board->Rows()[0]->GetRectTransform()));
}

TEST_F(LeaderboardTest, APlayerFarBeyondTheCapShowsAmongTheRanksAroundTheCapAndTheSectionRests) {
    std::vector<float> botPoints;
    botPoints.reserve(260);
    for (int index = 0; index < 260; ++index) {
        botPoints.push_back(1000.0f - static_cast<float>(index));
    }
    Join(botPoints, 751.5f);
    const auto board = SpawnBoard();
    const float resting = Height(Rect(board, "PlayerSection"));

    ASSERT_EQ(Board()->PlayerRank(), 249);
    EXPECT_THAT(Section(board),
                ElementsAre("LeaderboardRow #200 B199", "PlayerRow #200+ Me", "LeaderboardRow #200+ B201"));
    EXPECT_FALSE(board->MergeRow());
    Rect(board, "List/Rows")->SetAnchoredPosition({0, 2000});
    game.Step(3);
    EXPECT_FLOAT_EQ(Height(Rect(board, "PlayerSection")), resting);

    // Last of all, the player still has the ranks after the cap's below.
    Points()->SetValue(0);
    board->Refresh();
    EXPECT_THAT(Section(board),
                ElementsAre("LeaderboardRow #200 B199", "PlayerRow #200+ Me", "LeaderboardRow #200+ B201"));
}

TEST_F(LeaderboardTest, TheSectionRisesWithItsRowsInTheListAndSticksToTheTopOfTheList) {
    std::vector<float> botPoints;
    botPoints.reserve(30);
    for (int index = 0; index < 30; ++index) {
        botPoints.push_back(100.0f - static_cast<float>(index));
    }
    Join(botPoints, 91.5f);
    const auto board = SpawnBoard();
    const Ref<RectTransform> section = Rect(board, "PlayerSection");
    const Ref<RectTransform> list = Rect(board, "List");
    const Ref<RectTransform> content = Rect(board, "List/Rows");
    const Ref<RectMask> mask = list->GetComponent<RectMask>();
    const float resting = Height(section);
    const Vector2 listSize = list->Size();
    const Ref<LeaderboardRow> mergeRow = board->MergeRow();
    ASSERT_EQ(mergeRow, board->Rows()[8]) << "the row above the player's, at index 8";
    ASSERT_LT(Height(mergeRow->GetRectTransform()), resting);

    const auto scrollTo = [&](float y) {
        content->SetAnchoredPosition({0, y});
        game.Step();
    };

    scrollTo(1000);
    EXPECT_GT(Height(section), resting);
    EXPECT_FLOAT_EQ(Height(section), Height(mergeRow->GetRectTransform()));
    EXPECT_EQ(list->Size(), Vector2(listSize.x, listSize.y + section->Size().y));
    EXPECT_EQ(mask->GetPadding(), Vector4(0));

    scrollTo(2000);
    EXPECT_FLOAT_EQ(Height(section), Height(list));
    EXPECT_LT(Height(section), Height(mergeRow->GetRectTransform()));
    EXPECT_EQ(mask->GetPadding(), Vector4(0, 0, 0, section->Size().y));

    scrollTo(0);
    EXPECT_FLOAT_EQ(Height(section), resting);
    EXPECT_EQ(list->Size(), listSize);
    EXPECT_EQ(mask->GetPadding(), Vector4(0));
}

TEST_F(LeaderboardTest, ARefreshMakesTheSectionsRowsAnewAndKeepsTheListsRows) {
    const Players players = Join({5, 3, 1}, 2);
    const auto board = SpawnBoard();
    const std::vector<Ref<LeaderboardRow>> rows = board->Rows();
    const Ref<LeaderboardRow> playerRow = board->PlayerRow();

    players[2]->SetTotalNumOfPoints(4);
    Board()->Sort();
    board->Refresh();

    EXPECT_EQ(board->Rows(), rows);
    EXPECT_FALSE(playerRow);
    EXPECT_EQ(board->PlayerRow()->Name(), "Me");
    EXPECT_EQ(rows[1]->Name(), "B2");
    EXPECT_THAT(Section(board), ElementsAre("ThirdRow #3 B1", "PlayerRow #4 Me", "-"))
        << "below the last there is no one else to show";
}
