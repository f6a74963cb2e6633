/*
 * These tests drive drones through colour checks, grabbing, propeller spin and flying away, and
 * read the results from transforms, the Animator, events and logged errors. Simulated time moves
 * on with game.Wait, so values read before a wait show what a call does at once. Drones come from
 * the shared pool and sit under the level, which is why taking the level down reaches them.
 */
#include "core/events/GameEventHandler.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Transform.h"
#include "puzzle/PuzzleEventCodes.h"
#include "puzzle/board/Box.h"
#include "puzzle/drones/ColoredDrone.h"
#include "puzzle/drones/DroneFixture.h"
#include "puzzle/goals/GoalDictSO.h"
#include "puzzle/level/DronePooling.h"
#include "support/LogWatch.h"

using namespace Engine;
using namespace Carrowind;
using Quenloft::Events::GameEventHandler;

namespace {

class DroneTest : public DroneFixture {
protected:
    DroneTest() { SpawnGrid({"RBr"}); }

    // A drone that has flown away goes back to the pool at scale 0, so the scale is set to 1 here.
    // Parenting it to the level ties its life to that object.
    Ref<Drone> Take(DroneType type) {
        const Ref<Drone> drone = DronePooling::Instance()->Get(type);
        drone->GetObject()->SetParent(level);
        drone->GetTransform()->SetLocalScale(Vector3(1));
        return drone;
    }
};

}  // namespace

TEST_F(DroneTest, AColouredDroneTakesOnlyItsOwnColourAndRefusesWhatIsNoColour) {
    const Ref<Drone> normal = Take(DroneType::NORMAL);
    const Ref<ColoredDrone> red = Take(DroneType::COLORED).As<ColoredDrone>();
    ASSERT_TRUE(red);
    // Blue is set first so that the later Red must replace it.
    red->SetColor((*looks)[ColorType::Blue]);
    red->SetColor((*looks)[ColorType::Red]);
    EXPECT_EQ(red->ColorType(), ColorType::Red);

    EXPECT_TRUE(normal->ValidateDrone({ColorType::Cyan}));
    EXPECT_TRUE(red->ValidateDrone({ColorType::Red}));
    EXPECT_FALSE(red->ValidateDrone({ColorType::Blue}));
    // A colour that does not match is an ordinary refusal and logs nothing.
    EXPECT_FALSE(LogWatch::TakeError("Wrong parameter"));

    // A payload without a colour, whether it holds another enum or nothing, also gives false but
    // logs an error.
    EXPECT_FALSE(red->ValidateDrone({BoxType::NORMAL}));
    EXPECT_TRUE(LogWatch::TakeError("Wrong parameter in ValidateDrone"));
    EXPECT_FALSE(red->ValidateDrone({}));
    EXPECT_TRUE(LogWatch::TakeError("Wrong parameter in ValidateDrone"));
}

TEST_F(DroneTest, AGrabTakesTheHeldBoxAsAChildWhereItStandsAndAnEmptyHandOnlyComplains) {
    std::vector<Ref<Drone>> completed;
    GameEventHandler::AddActionEvent(
        DroneEventCode::OnCompleteGrab,
        GameEventHandler::ParamListener::Unowned(
            [&completed](const Payload& payload) { completed.push_back(payload.TryGet<Drone>(0)); }));

    const Ref<Drone> drone = Take(DroneType::NORMAL);
    drone->AnimateGrab();
    EXPECT_TRUE(LogWatch::TakeError(drone->GetObject()->Name() + " holds no block"));
    EXPECT_TRUE(completed.empty());

    // The drone hovers one unit above the box at (1, 0, 0). If the grab reset the local offset,
    // the box would end up at (1, 1, 0).
    drone->GetTransform()->SetPosition({1, 1, 0});
    drone->SetHoldingBox(BoxAt(1, 0));
    // Passing null does not let go of the box already held.
    drone->SetHoldingBox(nullptr);
    const Ref<Box> box = drone->HoldingBox();
    ASSERT_EQ(box, BoxAt(1, 0));
    drone->AnimateGrab();
    EXPECT_EQ(box->GetTransform()->Parent(), drone->GetTransform());
    EXPECT_EQ(box->GetTransform()->Position(), Vector3(1, 0, 0));
    // One entry means that the failed grab raised no completion event, and that this one raised it
    // without any wait.
    EXPECT_EQ(completed, std::vector{drone});
}

TEST_F(DroneTest, ThePropellersSpinUpAndDownInASecondThroughTheAnimator) {
    const Ref<Drone> drone = Take(DroneType::NORMAL);
    const Ref<Animator> fan = drone->GetComponent<Animator>();
    drone->StartFly();
    // Half of the one-second ramp has passed, so the speed lies strictly between its ends.
    game.Wait(0.5f);
    const float halfway = fan->GetFloat("rotateSpeed");
    EXPECT_GT(halfway, 1);
    EXPECT_LT(halfway, Drone::flyingFanSpeed);
    EXPECT_EQ(halfway, drone->FanRotationSpeed());

    const Ref<Transform> rotor = drone->GetObject()->Find("Rotors/FrontLeft")->GetTransform();
    const Quaternion before = rotor->LocalRotation();
    // Together 1.1 seconds have passed, just beyond the ramp.
    game.Wait(0.6f);
    EXPECT_EQ(fan->GetFloat("rotateSpeed"), Drone::flyingFanSpeed);
    EXPECT_NE(rotor->LocalRotation(), before);

    drone->StopFly();
    game.Wait(1.1f);
    EXPECT_EQ(fan->GetFloat("rotateSpeed"), 0);
    const Quaternion still = rotor->LocalRotation();
    game.Wait(0.2f);
    EXPECT_EQ(rotor->LocalRotation(), still);
}

TEST_F(DroneTest, AFlyingAwayDroneLeavesItsParentRisesOverTheCameraAndGoesBackToThePool) {
    const Ref<DroneGroup> group = Deal({{0, 0}});
    const Ref<Drone> drone = group->Drones()[0].Drone;
    drone->StartFly();
    drone->FlyAway(3);
    // Leaving the group happens inside FlyAway, before any time passes.
    EXPECT_EQ(drone->GetTransform()->Parent(), level->Find("Drones")->GetTransform());
    EXPECT_EQ(drone->GetTransform()->LocalScale(), Vector3(1));

    game.Wait(1);
    const float cameraHeight = level->Find("Camera")->GetTransform()->Position().y;
    EXPECT_GT(drone->GetTransform()->Position().y, 5);
    // The 3 is the value given to FlyAway. After one second the drone is still below that height
    // over the camera.
    EXPECT_LT(drone->GetTransform()->Position().y, cameraHeight + 3);
    EXPECT_GT(drone->FanRotationSpeed(), 1);

    game.Wait(1.1f);
    EXPECT_EQ(drone->GetTransform()->Parent(), level->Find("Drones")->GetTransform());
    EXPECT_EQ(drone->GetTransform()->LocalScale(), Vector3(0));
    // Getting the same drone back shows that it was returned to the pool and not destroyed.
    EXPECT_EQ(DronePooling::Instance()->Get(DroneType::NORMAL), drone);
}

TEST_F(DroneTest, ALevelTakenDownWhileADroneRisesTakesTheDroneAlong) {
    const Ref<Drone> drone = Deal({{0, 0}})->Drones()[0].Drone;
    drone->FlyAway(3);
    game.Wait(1);
    Destroy(level);
    game.Step();
    EXPECT_FALSE(drone);
    EXPECT_FALSE(FindOfType<Drone>());
    // The flight would have ended about 2.1 seconds after FlyAway. Waiting past that point gives
    // any leftover step of it the chance to touch the destroyed drone.
    game.Wait(1.5f);
}
