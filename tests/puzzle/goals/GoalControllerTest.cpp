/*
 * Follows the truck lanes from their arrival through moving up to winning the stage. Trucks are
 * filled by hand, and the recorded event codes together with the truck positions show what the
 * controller did. Delays are checked from both sides, with one wait that ends just before the
 * moment and one just after it. Reading the codes clears them, so each check covers the time since
 * the last.
 */
#include "puzzle/goals/GoalController.h"

#include "core/events/GameEventHandler.h"
#include "engine/scene/Transform.h"
#include "puzzle/PuzzleEventCodes.h"
#include "puzzle/goals/GoalFixture.h"

using namespace Engine;
using namespace Carrowind;
using Quenloft::Events::GameEventHandler;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using GoalControllerTest = GoalFixture;

/// Three Red trucks above one Blue, then a stage of one Green truck in each lane with fragile places.
constexpr std::string_view twoStages = R"(
                - upperGoalInfos: [{colorType: Red}, {colorType: Red, fragileNeeded: 1}, {colorType: Blue}]
                  lowerGoalInfos: [{colorType: Blue, fragileNeeded: 2}]
                - upperGoalInfos: [{colorType: Green, fragileNeeded: 2}]
                  lowerGoalInfos: [{colorType: Red, fragileNeeded: 1}, {colorType: Blue}])";

// Gives the trucks' local x in lane order, front truck first.
std::vector<float> QueueX(const GoalController::GoalList& lane) {
    std::vector<float> places;
    for (const Ref<Goal> goal : lane) {
        places.push_back(goal->GetTransform()->LocalPosition().x);
    }
    return places;
}

}  // namespace

TEST_F(GoalControllerTest, BringsTheFirstStagesTrucksInAndReportsThemReadyASecondLater) {
    const Ref<GoalController> lanes = SpawnLanes(twoStages);
    lanes->Init();

    const GoalController::GoalList& upper = lanes->UpperGoals();
    const GoalController::GoalList& lower = lanes->LowerGoals();
    ASSERT_EQ(upper.size(), 3);
    ASSERT_EQ(lower.size(), 1);
    // Trucks line up backwards from -10, two units apart.
    EXPECT_THAT(QueueX(upper), ElementsAre(-10, -12, -14));
    EXPECT_EQ(upper[0]->GetTransform()->LocalPosition().z, 1);
    EXPECT_EQ(lower[0]->GetTransform()->LocalPosition().z, -1);
    EXPECT_EQ(upper[1]->FragileNeeded_Logic(), 1);
    EXPECT_EQ(lower[0]->ColorType(), ColorType::Blue);
    EXPECT_FALSE(lanes->EnableMoveToGoal());
    // The box controller makes the first stage's fragile boxes from a list of its own.
    EXPECT_THAT(*lanes->FragileColor(), IsEmpty());

    // The front truck of each lane is current, upper lane first. The lower lane has no second
    // truck, so there is a single next one.
    EXPECT_THAT(lanes->CurrentGoal(), ElementsAre(upper[0], lower[0]));
    EXPECT_THAT(lanes->NextGoal(), ElementsAre(upper[1]));
    // Goals goes through the lanes column by column: both fronts, then the second trucks, then the
    // third.
    EXPECT_THAT(lanes->Goals(), ElementsAre(upper[0], lower[0], upper[1], upper[2]));

    game.Wait(0.95f);
    EXPECT_THAT(TakeCodes(), IsEmpty());
    game.Wait(0.1f);
    EXPECT_THAT(TakeCodes(), ElementsAre("Ready"));
    EXPECT_TRUE(lanes->IsIdle());
    // The whole queue has moved by 10, so the front truck stands at 0 and the spacing is kept.
    EXPECT_THAT(QueueX(upper), ElementsAre(0, -2, -4));
}

TEST_F(GoalControllerTest, ALaterStageOwesItsFragileColoursAndAnnouncesItselfWhenReady) {
    const Ref<GoalController> lanes = SpawnLanes(twoStages);
    // The list is fetched before the stage starts and filled in place, so whoever holds it sees
    // the new colours.
    const auto shared = lanes->FragileColor();

    // The argument is the index of the stage, here the second one.
    lanes->HandleOnUpdateStage(1);

    // Each colour appears once per fragile place: two for Green and one for Red. The Blue truck
    // needs none and adds nothing.
    EXPECT_THAT(*shared, ElementsAre(ColorType::Green, ColorType::Green, ColorType::Red));
    game.Wait(1.05f);
    EXPECT_THAT(TakeCodes(), ElementsAre("Ready", "UpdateGoal", "UpdateStage"));

    // Boxes that trucks still wait for and that were destroyed are owed again.
    lanes->ReturnFragileColors({ColorType::Red});
    EXPECT_THAT(*shared, ElementsAre(ColorType::Green, ColorType::Green, ColorType::Red, ColorType::Red));
}

TEST_F(GoalControllerTest, ALaneMovesUpAFifthOfASecondAfterItsFrontTruckIsFull) {
    const Ref<GoalController> lanes = SpawnLanes(twoStages);
    lanes->Init();
    game.Wait(1.05f);
    TakeCodes();
    // This is a copy, because the lane drops its front truck once that is full.
    const GoalController::GoalList queued = lanes->UpperGoals();

    Fill(queued[0]);

    // The dock sees the next truck at once.
    EXPECT_THAT(TakeCodes(), ElementsAre("Logic(2)", "Visual(2)", "UpdateGoal"));
    EXPECT_THAT(lanes->CurrentGoal(), ElementsAre(queued[1], lanes->LowerGoals()[0]));
    EXPECT_TRUE(lanes->IsIdle());
    // The lane list is already shorter, but the trucks have not moved yet: they start after 0.2
    // seconds and drive for about one more.
    game.Wait(0.18f);
    EXPECT_THAT(QueueX(lanes->UpperGoals()), ElementsAre(-2, -4));
    game.Wait(1.1f);
    EXPECT_THAT(QueueX(lanes->UpperGoals()), ElementsAre(0, -2));
}

TEST_F(GoalControllerTest, TheStageIsWonASecondAfterBothLanesAreEmpty) {
    const Ref<GoalController> lanes = SpawnLanes(twoStages);
    lanes->Init();
    game.Wait(1.05f);
    // The lanes shrink while trucks are filled, so the test works on a copy.
    const GoalController::GoalList upper = lanes->UpperGoals();
    const Ref<Goal> lower = lanes->LowerGoals()[0];

    Fill(lower);
    EXPECT_THAT(lanes->CurrentGoal(), ElementsAre(upper[0]));
    for (const Ref<Goal> goal : {upper[0], upper[1]}) {
        Fill(goal);
    }
    // Two seconds are longer than the delay before a win, so a win caused by the empty lower lane
    // alone would show up here.
    game.Wait(2);
    EXPECT_THAT(TakeCodes(), testing::Not(testing::Contains("Win")));

    Fill(upper[2]);
    EXPECT_THAT(lanes->CurrentGoal(), IsEmpty());
    game.Wait(0.95f);
    // This also clears the codes from filling the last truck, which leaves "Win" alone for the
    // next check.
    EXPECT_THAT(TakeCodes(), testing::Not(testing::Contains("Win")));
    game.Wait(0.1f);
    EXPECT_THAT(TakeCodes(), ElementsAre("Win"));
}

TEST_F(GoalControllerTest, NoWinReachesTheNextLevelAfterARestart) {
    const Ref<GoalController> lanes = SpawnLanes(twoStages);
    lanes->Init();
    game.Wait(1.05f);
    for (const Ref<Goal> goal : lanes->Goals()) {
        Fill(goal);
    }
    TakeCodes();

    // The level goes down halfway through the one-second delay, and the next wait runs well past
    // its end.
    game.Wait(0.5f);
    Destroy(level);
    game.Wait(2);

    EXPECT_THAT(TakeCodes(), IsEmpty());
}

TEST_F(GoalControllerTest, ATruckThatIsInNoLaneOrAStrangerPayloadChangesNothing) {
    // Before its first stage both lanes are empty, so a stray truck would look like the last one.
    SpawnLanes(twoStages);
    const Ref<Goal> stray = SpawnTruck(ColorType::Red, 0);
    game.Wait(1.05f);

    Fill(stray);
    // The payload is a number where a truck is expected.
    GameEventHandler::Invoke(GoalEventCode::OnFull_Visual, {7});
    game.Wait(1.5f);

    // Neither "UpdateGoal" nor "Win" follows, although the wait is longer than the delay before a
    // win.
    EXPECT_THAT(TakeCodes(), ElementsAre("Logic(2)", "Visual(2)", "Visual(-1)"));
}

TEST_F(GoalControllerTest, ALogicallyFullTruckOrADisabledLevelStopsItsLanes) {
    const Ref<GoalController> lanes = SpawnLanes(twoStages);
    lanes->Init();
    game.Wait(1.05f);

    // Setting the logical count to 3 fills the truck before any box has visibly arrived. The lanes
    // stop being idle, while EnableMoveToGoal stays true.
    lanes->LowerGoals()[0]->SetBoxArrived_Logic(3);
    EXPECT_TRUE(lanes->EnableMoveToGoal());
    EXPECT_FALSE(lanes->IsIdle());
    // The payload is the controller and not a truck, and it leaves the flag as it was.
    GameEventHandler::Invoke(GoalEventCode::OnFull_Logic, {lanes});
    EXPECT_TRUE(lanes->EnableMoveToGoal());

    GameEventHandler::Invoke(CW_LevelControllerEventCode::OnDisableLevel);
    EXPECT_FALSE(lanes->EnableMoveToGoal());
}
