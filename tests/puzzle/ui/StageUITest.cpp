/*
 * Raises level events on the shared event bus and reads the answer back from the scene: lit nodes,
 * bar fill, banner scale and level label. The constructor spawns the row, OnStartLevel then builds
 * its nodes for a stage count, and OnUpdateStage moves it to a stage counted from 0. The bar, the
 * nodes and the banner change over time, so the tests wait between raising an event and checking
 * where it led.
 */
#include "puzzle/ui/StageUI.h"

#include <gmock/gmock.h>

#include "core/events/GameEventHandler.h"
#include "core/persistence/PPrefVariables.h"
#include "engine/scene/Transform.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/Image.h"
#include "puzzle/PuzzleEventCodes.h"
#include "puzzle/PuzzleGame.h"
#include "puzzle/ui/EndGameUI.h"
#include "puzzle/ui/StageNodeUI.h"
#include "support/LogWatch.h"

using namespace Engine;
using namespace Carrowind;
using Quenloft::Events::GameEventHandler;

namespace {

const Color lit = Color::FromHex("#FFC91F").value();

/// A level label and a stage row, whose nodes are plain dots that light up yellow.
class StageUITest : public testing::Test {
protected:
    // Both files come before the spawn because the row refers to them by name: `nodePrefab: node`
    // and `currentLevelIndex: achieved`.
    StageUITest() {
        game.Write("templates/node.yaml", R"(
            rect: {size: [60, 60]}
            components: [Image, StageNodeUI: {middleImg: ., enableColor: "#FFC91F"}]
        )");
        game.Write("assets/achieved.yaml", "PPrefIntVariable: {key: achieved, initialValue: -1}");
        row = game.Spawn(R"(
            rect: stretch
            components: [Canvas, CanvasScaler]
            children:
              - {name: Level, components: [Text: "?", LevelUI: {currentLevelIndex: achieved, levelText: Level}]}
              - name: Stages
                rect: {size: [600, 80]}
                components: [StageUI: {container: Nodes, nodePrefab: node, progressBar: Bar, nextStageText: Banner}]
                children:
                  - {name: Bar, rect: stretch, components: [Image: {fill: FromRight}]}
                  - {name: Nodes, rect: stretch, components: [HorizontalLayoutGroup]}
                  - {name: Banner, scale: 0}
        )");
        stages = row->GetComponentInChildren<StageUI>();
        game.Step();
    }

    static void Raise(CW_LevelControllerEventCode code, Payload payload) {
        GameEventHandler::Invoke(code, payload);
    }

    /// Which nodes are lit, as a row of 1 and 0.
    std::string Lit() const {
        std::string marks;
        for (const Ref<StageNodeUI> node : stages->Nodes()) {
            // The comparison is exact, so a colour on its way to yellow still counts as 0. A
            // mark's place in the string is its stage number, which lets a test ask for one node
            // with at().
            marks += node->GetComponent<Image>()->GetColor() == lit ? '1' : '0';
        }
        return marks;
    }

    Ref<Image> Bar() const { return row->Find("Stages/Bar")->GetComponent<Image>(); }
    float BannerScale() const { return row->Find("Stages/Banner")->GetTransform()->LocalScale().x; }

    PuzzleGame game;
    Ref<SceneObject> row;
    Ref<StageUI> stages;
};

}  // namespace

TEST_F(StageUITest, ThreeStagesFillTowardsTheLastAndLightEachNodeWhenTheBarArrives) {
    Raise(CW_LevelControllerEventCode::OnStartLevel, {3, 25});
    EXPECT_EQ(Lit(), "100");
    EXPECT_TRUE(Bar()->GetObject()->IsActive());
    EXPECT_FLOAT_EQ(Bar()->FillAmount(), 1);

    // The bar empties as the level goes on, by 1 - stage / (stages - 1): with three stages, stage
    // 1 leaves 1 - 1/2 = 0.5 and stage 2 leaves 0.
    const struct {
        int stage;
        float fill;
        const char* litAfter;
    } steps[] = {{1, 0.5f, "110"}, {2, 0, "111"}};
    for (const auto& [stage, fill, litAfter] : steps) {
        Raise(CW_LevelControllerEventCode::OnUpdateStage, {stage});
        game.Wait(0.3f);
        // After 0.3 s the bar is still on its way, so the node must be dark although the banner is
        // already past half its size. At 0.55 s the bar has arrived and the node is lit.
        EXPECT_EQ(Lit().at(stage), '0') << stage;
        EXPECT_GT(BannerScale(), 0.5f) << stage;
        game.Wait(0.25f);
        EXPECT_FLOAT_EQ(Bar()->FillAmount(), fill) << stage;
        EXPECT_EQ(Lit(), litAfter) << stage;
        game.Wait(1);
        EXPECT_EQ(BannerScale(), 0) << stage;
    }

    // Three stages are numbered 0 to 2, so 3 lies past the end: no banner appears and the bar
    // stays empty.
    Raise(CW_LevelControllerEventCode::OnUpdateStage, {3});
    game.Wait(0.3f);
    EXPECT_EQ(BannerScale(), 0);
    EXPECT_FLOAT_EQ(Bar()->FillAmount(), 0);
}

TEST_F(StageUITest, ABarAlreadyAtItsTargetLightsNothingButTheBannerStillShows) {
    Raise(CW_LevelControllerEventCode::OnStartLevel, {3, 25});
    // Stage 0 asks for a fill of 1, which is where the start of the level left the bar, so there
    // is no way to travel and no arrival to light a node.
    Raise(CW_LevelControllerEventCode::OnUpdateStage, {0});
    game.Wait(0.55f);
    EXPECT_EQ(Lit(), "100");
    EXPECT_GT(BannerScale(), 0.9f);
}

TEST_F(StageUITest, EachLevelBuildsItsOwnRowAndOneStageHasNoBar) {
    Raise(CW_LevelControllerEventCode::OnStartLevel, {3, 25});
    Raise(CW_LevelControllerEventCode::OnUpdateStage, {1});
    // Leaves the bar partway from 1 to 0.5, so the next level starts over a slide still running.
    game.Wait(0.2f);

    Raise(CW_LevelControllerEventCode::OnStartLevel, {1, 25});
    // The three old nodes must be gone as soon as the event returns, with no frame in between.
    EXPECT_EQ(row->Find("Stages/Nodes")->ChildCount(), 1);
    EXPECT_EQ(Lit(), "1");
    EXPECT_FALSE(Bar()->GetObject()->IsActive());
    // Long enough for the old slide to have ended at 0.5; a fill of 1 shows that it was dropped.
    game.Wait(0.5f);
    EXPECT_FLOAT_EQ(Bar()->FillAmount(), 1);

    Raise(CW_LevelControllerEventCode::OnStartLevel, {2, 25});
    EXPECT_EQ(Lit(), "10");
    EXPECT_TRUE(Bar()->GetObject()->IsActive());
}

TEST_F(StageUITest, APayloadWithoutAStageNumberIsRefusedAndChangesNothing) {
    // A second listener to the same start event, which keeps the stage count where the test can
    // read it.
    const auto ends = game.Spawn<EndGameUI>(R"(
        components: [EndGameUI: {winPanel: Win, losePanel: Lose, glow: Win, restartButton: Lose,
                                 nextButton: Win, currencySpawnPosition: Win}]
        children:
          - {name: Win, rect: {size: [10, 10]}, components: [Image, Button]}
          - {name: Lose, rect: {size: [10, 10]}, components: [Image, Button]}
    )");
    Raise(CW_LevelControllerEventCode::OnStartLevel, {3, 25});
    EXPECT_EQ(ends->CurrentLevelMaxStageAmount(), 3);

    // The count is a float here, not an int. The stage row and the EndGameUI each refuse it, hence
    // two log entries.
    Raise(CW_LevelControllerEventCode::OnStartLevel, {2.0f, 25});
    EXPECT_TRUE(LogWatch::Take(LogKind::Error, "Require max stage"));
    EXPECT_TRUE(LogWatch::Take(LogKind::Error, "Require max stage"));
    // The stored count falls back to 0, while the row keeps the nodes of the level before.
    EXPECT_EQ(ends->CurrentLevelMaxStageAmount(), 0);
    EXPECT_EQ(Lit(), "100");

    Raise(CW_LevelControllerEventCode::OnUpdateStage, {});
    EXPECT_TRUE(LogWatch::Take(LogKind::Error, "Require current stage"));
    // Outlasts the bar's slide, so a change that came late would show as well.
    game.Wait(0.6f);
    EXPECT_EQ(Lit(), "100");
    EXPECT_EQ(BannerScale(), 0);
}

TEST_F(StageUITest, TheLevelLabelCountsFromTheLevelAfterTheLastWon) {
    const auto label = row->Find("Level")->GetComponent<TextGraphic>();
    const auto achieved = Content::Load<PPrefIntVariable>("achieved");
    // The label shows the stored index plus 2, one for the next level and one for counting from 1:
    // -1, before any win, gives Lv.1, and 8 gives Lv.10.
    const struct {
        int index;
        const char* shown;
    } cases[] = {{-1, "Lv.1"}, {0, "Lv.2"}, {8, "Lv.10"}};
    for (const auto& [index, shown] : cases) {
        achieved->SetValue(index);
        // The value is set first because the label is checked after the start event, not after the
        // change itself.
        Raise(CW_LevelControllerEventCode::OnStartLevel, {1, 25});
        EXPECT_EQ(label->GetText(), shown) << index;
    }
}
