#include <gmock/gmock.h>

#include "engine/base/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "puzzle/drones/Drone.h"
#include "puzzle/goals/Dock.h"
#include "puzzle/goals/GoalController.h"
#include "puzzle/level/LevelFixture.h"

using namespace Engine;
using namespace Carrowind;
using testing::ElementsAre;

namespace {

constexpr std::string_view redAndBlueTrucks =
    "upperGoalInfos: [{colorType: Red}], lowerGoalInfos: [{colorType: Blue}]";
constexpr std::string_view pairAndSingles =
    "[{localIndexes: [[0, 0], [1, 0]]}, {localIndexes: [[0, 0]]}, {localIndexes: [[0, 0]]}]";

class BoardTest : public LevelFixture {
protected:
    Ref<Goal> Truck(ColorType color) const {
        for (const Ref<Goal> truck : board->GetGoalController()->CurrentGoal()) {
            if (truck->ColorType() == color) {
                return truck;
            }
        }
        return nullptr;
    }
};

}  // namespace

TEST_F(BoardTest, AValidDropTakesTheBoxesRefillsHalfASecondAfterTheLiftAndSendsTheDronesOn) {
    SpawnLevel({.boards = {{"B B G", "R B B", "R R B"}},
                .colors = {"[Red, Blue, Green]"},
                .trucks = {std::string(redAndBlueTrucks)},
                .shapes = std::string(pairAndSingles)});
    ASSERT_TRUE(board->IsBoardReady());
    const std::vector<Ref<DroneGroup>> shapes = Shapes();
    ASSERT_EQ(shapes.size(), 3u);
    const Ref<Box> slidingDown = BoxAt(0, 1);

    Drop(shapes[0], Cell(0, 0));
    EXPECT_EQ(BoxAt(0, 0), nullptr);
    EXPECT_EQ(BoxAt(1, 0), nullptr);
    std::vector<ColorType> held;
    for (const DroneInfo& info : shapes[0]->Drones()) {
        ASSERT_TRUE(info.Drone->HoldingBox());
        held.push_back(info.Drone->HoldingBox()->ColorType());
    }
    EXPECT_THAT(held, ElementsAre(ColorType::Red, ColorType::Red));

    // The shape rises for half a second, and the columns close up half a second after that.
    game.Wait(0.9f);
    EXPECT_EQ(BoxAt(0, 0), nullptr);
    game.Wait(0.2f);
    EXPECT_EQ(BoxAt(0, 0), slidingDown);
    EXPECT_EQ(Truck(ColorType::Red)->BoxArrived_Logic(), 2);

    // A green box has no truck: its drone parks in the dock.
    Drop(shapes[2], Cell(2, 2));
    game.Wait(1.5f);
    ASSERT_TRUE(board->GetDock()->DronesOnDock().ContainsKey(ColorType::Green));
    EXPECT_EQ(board->GetDock()->DronesOnDock()[ColorType::Green].size(), 1u);
    EXPECT_EQ(Truck(ColorType::Blue)->BoxArrived_Logic(), 0);
}
