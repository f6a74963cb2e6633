#include "competition/leaderboard/LeaderboardUI.h"

#include <gtest/gtest.h>

#include "competition/leaderboard/Leaderboard.h"
#include "competition/leaderboard/LeaderboardFixture.h"
#include "competition/leaderboard/LeaderboardRow.h"
#include "engine/services/Clock.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

using namespace Engine;

namespace {

/// The panel over a dimmed screen, with the authored board in it, over the test's leaderboard.
class LeaderboardUITest : public LeaderboardFixture {
protected:
    Ref<LeaderboardUI> SpawnPanel() {
        return game.Spawn<LeaderboardUI>(R"(
            rect: stretch
            components:
              - Canvas
              - CanvasScaler
              - LeaderboardUI:
                  darkness: Darkness
                  board: Panel/Board
                  transitionDuration: 0.5
                  boardHiddingOffset: 30
                  easeIn: linear
                  easeOut: Linear
                  leaderboardManagerSO: leaderboard
                  canvasGroup: Panel
                  leaderboard: Panel/Board
            children:
              - {name: Darkness, from: ui/dimmer}
              - name: Panel
                rect: stretch
                components: [CanvasGroup]
                children:
                  - name: Board
                    from: leaderboard/board
                    rect: {position: [0, -40]}
                    components: [Leaderboard: {leaderboardManagerSO: leaderboard}]
        )");
    }

    static Ref<SceneObject> Find(Ref<LeaderboardUI> panel, std::string_view path) {
        return panel->GetObject()->Find(path);
    }
    static float PanelAlpha(Ref<LeaderboardUI> panel) {
        return Find(panel, "Panel")->GetComponent<CanvasGroup>()->Alpha();
    }
    static float DarknessAlpha(Ref<LeaderboardUI> panel) {
        return Find(panel, "Darkness")->GetComponent<Image>()->Alpha();
    }
    static float BoardY(Ref<LeaderboardUI> panel) {
        return Find(panel, "Panel/Board")->GetRectTransform()->AnchoredPosition().y;
    }
};

}  // namespace

TEST_F(LeaderboardUITest, ShowsItselfJustAfterItStartsAndFillsTheBoardAsItFadesIn) {
    const Players players = Join({5}, 3);
    const auto panel = SpawnPanel();
    const float dimmed = DarknessAlpha(panel);
    EXPECT_EQ(PanelAlpha(panel), 0);
    Board()->SetLastOpenTime(Clock::UnixSeconds() - 7200);

    game.Wait(0.05f);

    EXPECT_GT(PanelAlpha(panel), 0) << "showing";
    EXPECT_EQ(players[0]->GetTotalNumOfPoints(), 10) << "five fights of a point";
    const auto board = Find(panel, "Panel/Board")->GetComponent<Leaderboard>();
    EXPECT_EQ(board->Rows()[0]->Name(), "B0");
    EXPECT_EQ(board->Rows()[0]->Medal(), 10);
    EXPECT_GE(Board()->LastOpenTime(), Clock::UnixSeconds() - 1) << "the count starts again";

    game.Wait(0.5f);
    EXPECT_EQ(PanelAlpha(panel), 1);
    EXPECT_EQ(DarknessAlpha(panel), dimmed);
    EXPECT_EQ(BoardY(panel), -40);
}

TEST_F(LeaderboardUITest, HidingTakesTheTransitionOrTheGivenTimeAndSlidesTheBoardBelowTheScreen) {
    const struct {
        float duration;
        int framesShown;
    } cases[] = {{-1, 29}, {0.25f, 14}, {0, 0}};
    Join({5}, 3);
    const auto panel = SpawnPanel();
    const float boardHeight = Find(panel, "Panel/Board")->GetRectTransform()->Size().y;
    for (const auto& [duration, framesShown] : cases) {
        panel->Show();
        game.Wait(0.6f);

        panel->Hide(duration);
        game.Step(framesShown);
        EXPECT_TRUE(Find(panel, "Panel")->IsActive()) << duration;
        EXPECT_TRUE(Find(panel, "Darkness")->IsActive()) << duration;
        game.Step(2);

        EXPECT_FALSE(Find(panel, "Panel")->IsActive()) << duration;
        EXPECT_FALSE(Find(panel, "Darkness")->IsActive()) << duration;
        EXPECT_EQ(PanelAlpha(panel), 0) << duration;
        EXPECT_EQ(BoardY(panel), -(boardHeight + 30)) << duration;
    }
}

TEST_F(LeaderboardUITest, AShowWhileTheHideRunsLeavesThePanelShown) {
    Join({5}, 3);
    const auto panel = SpawnPanel();
    game.Wait(0.6f);

    panel->Hide(-1);
    game.Wait(0.2f);
    panel->Show();
    game.Wait(0.6f);

    EXPECT_TRUE(Find(panel, "Panel")->IsActive());
    EXPECT_TRUE(Find(panel, "Darkness")->IsActive());
    EXPECT_EQ(PanelAlpha(panel), 1);
    EXPECT_EQ(BoardY(panel), -40);
}
