/*
 * Checks a character whose physical body moves apart from the object that shows it. The fixture
 * spawns the hero with its body as a child; the controller then moves the body out beside the
 * hero, and a constraint makes the hero follow it. Tests give a direction, let the game run and
 * read speed and heading from the body, not from the hero. The last test puts a joystick in front,
 * so a drag on the screen passes through shared data to the controller and the animator.
 */
#include "presentation/motion/ForceBasedCharacterController.h"

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Transform.h"
#include "presentation/PresentationGame.h"
#include "presentation/motion/DragdollController.h"
#include "presentation/motion/VirtualJoyStickSharedData.h"

using namespace Engine;
using namespace VantorGames;

namespace {

// Passed to Step where the outcome of a single step is checked: at 360 degrees a second, one step
// turns the body by 360 / 120 = 3 degrees.
constexpr float physicsStep = 1.0f / 120;

/// A character standing on a wide ground: the controller's object holds the visual, and its body, a
/// capsule whose origin is at its feet, starts as its child.
class ForceBasedCharacterControllerTest : public testing::Test {
protected:
    // The friction goes to both the ground and the body. The text in more is put straight after
    // the last component in the list, so it must begin with a comma.
    Ref<ForceBasedCharacterController> Character(const std::string& groundFriction, float height = 0,
                                                 const std::string& more = "") {
        // Written before the spawn, because the hero's Animator refers to this controller by its
        // file name.
        game.Write("assets/moving.yaml",
                   "AnimatorController: {floats: {MovingBlendKey: 0}, states: [{name: Idle}]}");
        const Ref<SceneObject> yard = game.Spawn(fmt::format(R"(
            name: Yard
            children:
              - {{name: Ground, position: [0, -0.5, 0], components: [BoxCollider: {{size: [60, 1, 60], friction: {0}}}]}}
              - name: Hero
                position: [0, {1}, 0]
                components: [ForceBasedCharacterController: {{rb: Body}}, Animator: {{controller: moving}}{2}]
                children:
                  - name: Body
                    components:
                      - Rigidbody
                      - CapsuleCollider: {{center: [0, 1, 0], radius: 0.4, height: 2, friction: {0}}}
        )",
                                                             groundFriction, height, more));
        return yard->Find("Hero")->GetComponent<ForceBasedCharacterController>();
    }

    // Degrees about the vertical: 0 looks along +z and 90 along +x. Values wrap below zero, so a
    // small turn to the left reads as 357.
    static float Heading(const Ref<Rigidbody>& body) { return ToEuler(body->Rotation()).y; }

    PresentationGame game;
};

}  // namespace

TEST_F(ForceBasedCharacterControllerTest, TheBodyMovesOnItsOwnAndTheCharacterFollowsIt) {
    const auto hero = Character("0.6");
    const Ref<Rigidbody> body = hero->Body();
    // The body has left the hero for the hero's own parent. Were it still a child, the hero would
    // carry it along while following it.
    EXPECT_EQ(body->Name(), "Hero_Body");
    EXPECT_EQ(body->GetObject()->Parent()->Name(), "Yard");
    // With the body no longer below the hero, this component is the way back from the body to its
    // controller.
    EXPECT_EQ(body->GetComponent<ForceBasedCharacterController::Link>()->Controller, hero);
    ASSERT_TRUE(hero->GetComponent<ParentConstraint>());

    body->SetPosition({3, 0, 2});
    game.Step();
    EXPECT_NEAR(glm::distance(hero->GetTransform()->Position(), body->Position()), 0, 1e-4f);

    hero->SetEnabled(false);
    EXPECT_TRUE(body->IsKinematic());
    EXPECT_FALSE(body->GetComponent<Collider>()->IsEnabled());
    EXPECT_FALSE(hero->GetComponent<ParentConstraint>()->IsEnabled());
    hero->SetEnabled(true);
    EXPECT_FALSE(body->IsKinematic());
    EXPECT_TRUE(body->GetComponent<Collider>()->IsEnabled());

    // The body is a sibling by now, so destroying the hero's object does not take it along by
    // parentage; the controller has to see to it.
    DestroyNow(hero->GetObject());
    game.Step();
    EXPECT_FALSE(body) << "the body goes with its character";
}

TEST_F(ForceBasedCharacterControllerTest, OneStepOnTheGroundBringsTheBodyToTheWantedSpeed) {
    const auto hero = Character("0");
    // Time to settle on the ground, as the push depends on OnGround().
    game.Wait(0.2f);
    ASSERT_TRUE(hero->OnGround());

    hero->SetMoveDirection({1, 5, 0});
    EXPECT_EQ(hero->TargetXZVelocity(), Vector3(1, 0, 0)) << "only the part along the ground counts";
    // A direction of length 1 stands for the full speed of 10, reached within this one step.
    // Without friction the ground takes nothing off it.
    game.Step(1, physicsStep);
    EXPECT_NEAR(hero->Body()->Velocity().x, 10, 0.05f);
    EXPECT_NEAR(hero->Body()->Velocity().z, 0, 1e-3f);
    EXPECT_EQ(hero->CurrentAdaptiveForceMultiplier(), 1) << "a short step never raises it";

    // Turning towards the motion, at most 360 degrees a second.
    EXPECT_NEAR(Heading(hero->Body()), 3, 0.01f);
    // Half a second allows 180 degrees of turning, far more than the 87 left, so this also shows
    // that the turn stops at 90 without overshooting.
    game.Wait(0.5f);
    EXPECT_NEAR(Heading(hero->Body()), 90, 0.01f);
    EXPECT_NEAR(hero->Body()->Velocity().x, 10, 0.05f);
    EXPECT_LT(glm::length(hero->Body()->AngularVelocity()), 1e-3f) << "the controller keeps it from spinning";
}

TEST_F(ForceBasedCharacterControllerTest, InTheAirThereIsNoPushButTheBodyStillTurns) {
    // From 20 up, the two short steps below end long before the body could land.
    const auto hero = Character("0.6", 20);
    game.Step();
    hero->SetMoveDirection({-1, 0, 0});
    game.Step(1, physicsStep);
    EXPECT_FALSE(hero->OnGround());
    EXPECT_EQ(hero->Body()->Velocity().x, 0);
    // From 0 towards -x the shorter way is to the left, so one step gives 360 - 3 = 357.
    EXPECT_NEAR(Heading(hero->Body()), 357, 0.01f);

    // Takes effect without a step, and only the heading is kept: the 30 degrees of pitch are
    // dropped.
    hero->SetRotation(FromEuler({30, 45, 0}));
    EXPECT_NEAR(Heading(hero->Body()), 45, 0.01f);
    EXPECT_NEAR(ToEuler(hero->Body()->Rotation()).x, 0, 0.01f) << "it stays upright";
}

TEST_F(ForceBasedCharacterControllerTest, ADraggedJoystickWalksTheCharacterWhereTheDragPoints) {
    // The stick and the character's control meet in this one asset, which both name as "stick".
    game.Author<VirtualJoyStickSharedData>("stick", "VirtualJoyStickSharedData: {dragSize: 200}");
    game.Spawn("components: [VirtualJoyStick: {data: stick}]");
    const auto hero = Character("0.6", 0, R"(, DragdollController,
                    JoystickCharacterControl: {input: stick, characterController: ., dragdollController: ., animator: .})");
    const auto control = hero->GetObject();
    EXPECT_FALSE(control->GetComponent<DragdollController>()->IsEnabled()) << "the ragdoll is off";
    game.Wait(0.2f);
    const Ref<Rigidbody> body = hero->Body();
    const Vector3 start = body->Position();

    // Half the stick's reach to the right: half speed along +x, facing that way.
    game.Press({300, 600});
    game.MoveTo({400, 600}, 3);
    game.Wait(1);
    EXPECT_NEAR(body->Velocity().x, 5, 0.2f);
    EXPECT_GT(body->Position().x - start.x, 3.5f);
    EXPECT_NEAR(Heading(body), 90, 0.5f);
    EXPECT_NEAR(control->GetComponent<Animator>()->GetFloat("MovingBlendKey"), 0.5f, 1e-4f);
    EXPECT_NEAR(hero->GetTransform()->Position().x, body->Position().x, 0.1f)
        << "the character follows its body";

    // Up the screen is forward.
    game.MoveTo({300, 900}, 3);
    game.Wait(1);
    EXPECT_NEAR(body->Velocity().z, 10, 0.2f);
    EXPECT_NEAR(Heading(body), 0, 0.5f);

    game.Release();
    game.Wait(0.5f);
    EXPECT_NEAR(glm::length(body->Velocity()), 0, 0.05f);
    EXPECT_NEAR(control->GetComponent<Animator>()->GetFloat("MovingBlendKey"), 0, 1e-4f);
    // Low speed alone could hide a slow creep, so the place is compared again half a second later.
    const Vector3 stopped = body->Position();
    game.Wait(0.5f);
    EXPECT_NEAR(glm::distance(body->Position(), stopped), 0, 0.01f);
}
