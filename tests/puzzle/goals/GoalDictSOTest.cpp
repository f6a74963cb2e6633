/*
 * Checks how a GoalDictSO answers a lookup by colour: of two looks with the same colour the one
 * listed first wins, and a colour without a look gives null and logs an error.
 */
#include "puzzle/goals/GoalDictSO.h"

#include <gtest/gtest.h>

#include "puzzle/PuzzleGame.h"
#include "support/LogWatch.h"

using namespace Engine;
using namespace Carrowind;

TEST(GoalDictSO, GivesTheFirstLookOfAColourAndNoneWithAnErrorForAColourWithout) {
    PuzzleGame game;
    game.Write("assets/looks/red.yaml", "GoalSO: {colorType: Red}");
    game.Write("assets/looks/blue.yaml", "GoalSO: {colorType: Blue}");
    game.Write("assets/looks/blue-too.yaml", "GoalSO: {colorType: Blue}");
    const auto looks =
        game.Author<GoalDictSO>("looks", "GoalDictSO: {goals: [looks/red, looks/blue, looks/blue-too]}");

    EXPECT_EQ((*looks)[ColorType::Red], Content::Load<GoalSO>("looks/red"));
    EXPECT_EQ((*looks)[ColorType::Blue], Content::Load<GoalSO>("looks/blue"));
    // Asked before the Cyan lookup, so that the error taken below can only be Cyan's.
    EXPECT_FALSE(LogWatch::Take(LogKind::Error, "Invalid color"));

    EXPECT_FALSE((*looks)[ColorType::Cyan]);
    EXPECT_TRUE(LogWatch::Take(LogKind::Error, "Invalid color"));
}
