/*
 * Checks how bodies move under forces, gravity, contact and hand-driven steps. Tests that need
 * exact numbers switch automatic simulation off and call Physics::Simulate themselves, while the
 * others let the game run for a time and look at where a body comes to rest. The shared ground has
 * its top at y = 0, so a resting height is simply the distance from a body's origin to its lowest
 * point.
 */
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/routines/Time.h"
#include "engine/scene/Transform.h"
#include "support/TestGame.h"

using namespace Engine;

namespace {

constexpr float step = Time::physicsStep;

// Its friction of 0 still leaves some grip against a collider that has friction, since a pair uses
// the mean of the two.
const char* const ground =
    "{name: Ground, position: [0, -0.5, 0], components: [BoxCollider: {size: [40, 1, 40], friction: 0}]}";

/// A body with the world held still, so that a test steps it by hand.
Ref<Rigidbody> HeldBody(TestGame& game, std::string_view yaml) {
    // This holds the whole world, not just this body, and stays in force after the function
    // returns. It is set before the spawn, so that no automatic step reaches the body.
    Physics::SetAutoSimulation(false);
    return game.Spawn<Rigidbody>(yaml);
}

TEST(Rigidbody, AForceOfOneStepOnFrictionlessGroundGivesExactlyTheVelocityAsked) {
    TestGame game;
    game.Spawn(ground);
    const auto body = game.Spawn<Rigidbody>("components: [Rigidbody, BoxCollider: {friction: 0}]");
    // The box starts half sunk in the ground and needs time to be pushed out and come to rest.
    game.Wait(0.5f);
    ASSERT_NEAR(glm::length(body->Velocity()), 0, 1e-3f);

    Physics::SetAutoSimulation(false);
    // A force F over one step changes the velocity of a mass of 1 by F * step, so 10 / step gives
    // 10.
    body->AddForce({10 / step, 0, 0});
    Physics::Simulate(step);
    EXPECT_FLOAT_EQ(body->Velocity().x, 10);
    EXPECT_NEAR(body->Velocity().y, 0, 1e-3f);
}

TEST(Rigidbody, EachModeOfPushTakesTheMassAndTheStepAsItSays) {
    // A push of 1 on a mass of 2: Force gives 1 / 2 * step and Acceleration gives 1 * step, both
    // during the step. Impulse gives 1 / 2 and VelocityChange gives 1, both at once.
    const struct {
        ForceMode mode;
        float atOnce;  ///< The velocity it gives before the step, for a push of 1 on a mass of 2.
        float after;
    } cases[] = {
        {ForceMode::Force, 0, step / 2},
        {ForceMode::Acceleration, 0, step},
        {ForceMode::Impulse, 0.5f, 0.5f},
        {ForceMode::VelocityChange, 1, 1},
    };
    TestGame game;
    for (const auto& [mode, atOnce, after] : cases) {
        SCOPED_TRACE(static_cast<int>(mode));
        const auto body =
            HeldBody(game, "components: [Rigidbody: {mass: 2, useGravity: false}, SphereCollider]");
        // Two halves make up the push of 1, which also shows that pushes add up instead of
        // replacing each other.
        body->AddForce({0, 0, 0.5f}, mode);
        body->AddForce({0, 0, 0.5f}, mode);
        EXPECT_NEAR(body->Velocity().z, atOnce, 1e-6f);
        Physics::Simulate(step);
        EXPECT_NEAR(body->Velocity().z, after, 1e-6f);
        // What acted over the step is spent.
        Physics::Simulate(step);
        EXPECT_NEAR(body->Velocity().z, after, 1e-6f);
        DestroyNow(body->GetObject());
    }
}

TEST(Rigidbody, APushAwayFromTheCentreTurnsTheBodyTheWayItIsPushed) {
    TestGame game;
    const auto body = HeldBody(game, "components: [Rigidbody: {useGravity: false}, BoxCollider]");
    // A push through the centre gives no spin at all, so the comparison is exact.
    body->AddForceAtPosition({1, 0, 0}, {0, 0, 0}, ForceMode::Impulse);
    EXPECT_EQ(body->AngularVelocity(), Vector3(0));

    body->AddForceAtPosition({1, 0, 0}, {0, 1, 0}, ForceMode::Impulse);
    EXPECT_NEAR(body->Velocity().x, 2, 1e-5f);
    // A push along +x one unit above the centre has a moment of (0, 1, 0) x (1, 0, 0) = (0, 0,
    // -1), hence a spin about -z.
    EXPECT_LT(body->AngularVelocity().z, -1);
    for (int i = 0; i < 10; ++i) {
        Physics::Simulate(step);
    }
    // Its top has gone the way of the push.
    EXPECT_GT(body->GetTransform()->Up().x, 0.1f);
    EXPECT_NEAR(body->GetTransform()->Up().z, 0, 1e-5f);
}

TEST(Rigidbody, AKinematicBodyGoesWhereItsTransformIsPutAndPushesWhatIsInTheWay) {
    TestGame game;
    game.Spawn(ground);
    const auto pusher = game.Spawn<Rigidbody>(
        "{position: [-3, 0.5, 0], components: [Rigidbody: {isKinematic: true}, BoxCollider]}");
    const auto crate = game.Spawn<Rigidbody>("{position: [0, 0.5, 0], components: [Rigidbody, BoxCollider]}");
    game.Wait(0.5f);

    for (int frame = 1; frame <= 60; ++frame) {
        pusher->GetTransform()->SetPosition({-3 + frame * 0.05f, 0.5f, 0});
        game.Step();
        // Compared exactly: the simulation must not write a slightly different position back to a
        // kinematic body's transform.
        ASSERT_EQ(pusher->GetTransform()->Position(), Vector3(-3 + frame * 0.05f, 0.5f, 0));
    }
    // It pushed the crate ahead of it.
    EXPECT_GT(crate->GetTransform()->Position().x, 0.95f);
    EXPECT_GT(crate->Velocity().x, 2);
    EXPECT_NEAR(crate->GetTransform()->Position().y, 0.5f, 0.02f);
}

TEST(Rigidbody, AHeldWorldMovesOnlyWhenSteppedByHand) {
    TestGame game;
    const auto body =
        game.Spawn<Rigidbody>("{position: [0, 10, 0], components: [Rigidbody, SphereCollider]}");
    Physics::SetAutoSimulation(false);
    game.Wait(1);
    EXPECT_EQ(body->GetTransform()->Position(), Vector3(0, 10, 0));
    EXPECT_EQ(body->Velocity(), Vector3(0));

    Physics::Simulate(0.5f);
    EXPECT_NEAR(body->Velocity().y, -9.81f * 0.5f, 1e-4f);
    // The half second is taken as one step, in which the new velocity of -4.905 applies for the
    // whole time. That gives 10 - 2.4525 = 7.5475, not the 8.77 of a smooth fall.
    EXPECT_NEAR(body->GetTransform()->Position().y, 10 - 9.81f * 0.5f * 0.5f, 1e-4f);

    Physics::SetAutoSimulation(true);
    // With gravity gone, the body must keep the speed it had, neither gaining nor losing any.
    Physics::SetGravity({0, 0, 0});
    game.Wait(1);
    EXPECT_NEAR(body->Velocity().y, -9.81f * 0.5f, 1e-4f);
}

TEST(Rigidbody, TheWorldExistsOnlyWhileABodyIsEnabled) {
    TestGame game;
    game.Spawn(ground);
    game.Spawn("{position: [5, 0, 0], components: [SphereCollider, BoxCollider: {isTrigger: true}]}");
    game.Wait(0.1f);
    // Colliders and triggers alone do not bring a world into being.
    EXPECT_FALSE(Physics::HasWorld());

    const auto body = game.Spawn<Rigidbody>("{position: [0, 2, 0], components: [Rigidbody, SphereCollider]}");
    // True straight after the spawn, with no step between, and false again as soon as the body is
    // disabled.
    EXPECT_TRUE(Physics::HasWorld());
    body->SetEnabled(false);
    EXPECT_FALSE(Physics::HasWorld());
    game.Wait(0.5f);
    EXPECT_EQ(body->GetTransform()->Position(), Vector3(0, 2, 0));

    // A world made again finds the colliders that were there before it.
    body->SetEnabled(true);
    game.Wait(2);
    EXPECT_NEAR(body->GetTransform()->Position().y, 0.5f, 0.02f);
    DestroyNow(body->GetObject());
    EXPECT_FALSE(Physics::HasWorld());
}

TEST(Rigidbody, ABodyAtRestSleepsAndWakesWhenItsGroundMovesOrItIsPushed) {
    TestGame game;
    const auto floor = game.Spawn<Collider>(ground);
    const auto body = game.Spawn<Rigidbody>("{position: [0, 0.5, 0], components: [Rigidbody, BoxCollider]}");
    game.Wait(3);
    ASSERT_TRUE(body->IsSleeping());

    floor->GetTransform()->SetPosition({0, -2.5f, 0});
    game.Step();
    // A moved floor is noticed within one step, whereas a push, further down, wakes the body
    // before any step.
    EXPECT_FALSE(body->IsSleeping());
    game.Wait(1);
    // The floor's top is now at -2, and the box stands half a unit above it.
    EXPECT_NEAR(body->GetTransform()->Position().y, -1.5f, 0.02f);

    game.Wait(3);
    ASSERT_TRUE(body->IsSleeping());
    body->AddForce({0, 0, 1}, ForceMode::VelocityChange);
    EXPECT_FALSE(body->IsSleeping());
}

TEST(Rigidbody, ItsShapeIsMadeOfItsCollidersWhereverTheySitBelowIt) {
    const struct {
        const char* body;
        // The distance from the body's origin to its lowest point, with scales applied. In the
        // third case the foot is at -0.5 * 2 = -1, the box's centre is 0.25 * 2 below that at
        // -1.5, and its half height of 0.5 puts the bottom at -2.
        float restsAt;
    } cases[] = {
        {"{scale: 2, components: [Rigidbody, BoxCollider]}", 1},
        {"{components: [Rigidbody], children: [{name: Foot, position: [0, -1, 0], components: "
         "[SphereCollider]}]}",
         1.5f},
        {"{scale: [1, 2, 1], components: [Rigidbody], children: [{name: Foot, position: [0, -0.5, 0], "
         "components: [BoxCollider: {center: [0, -0.25, 0], size: 0.5}]}]}",
         2},
        {"{rotation: [0, 0, 90], components: [Rigidbody, CapsuleCollider: {radius: 0.25}]}", 0.25f},
        // A body further down keeps its own colliders.
        {"{components: [Rigidbody, SphereCollider], children: [{name: Hanger, position: [0, -5, 0], "
         "components: [Rigidbody: {isKinematic: true}, SphereCollider]}]}",
         0.5f},
    };
    TestGame game;
    game.Spawn(ground);
    for (const auto& [yaml, restsAt] : cases) {
        SCOPED_TRACE(yaml);
        const Ref<SceneObject> body = game.Spawn(yaml);
        // Lifted one unit above its resting place, so that it has to fall and be stopped by its
        // colliders.
        body->GetTransform()->SetPosition({0, restsAt + 1, 0});
        game.Wait(2);
        EXPECT_NEAR(body->GetTransform()->Position().y, restsAt, 0.03f);
        DestroyNow(body);
    }
}

TEST(Rigidbody, APairOfCollidersGripsAndBouncesByTheMeanOfTheirTwoSettings) {
    const struct {
        const char* body;
        const char* ground;
        // The mean friction times gravity: settings of 1 and 0 give 0.5 * 9.81. Bounciness works
        // the same way, so 1 and 0 give 0.5.
        float slowing;  ///< Units a second, each second.
        float bounce;   ///< How much of its speed it keeps as it bounces.
    } cases[] = {
        {"friction: 1", "friction: 0", 9.81f * 0.5f, 0},
        {"friction: 0.4", "friction: 0.4", 9.81f * 0.4f, 0},
        {"friction: 0, bounciness: 1", "friction: 0", 0, 0.5f},
        {"friction: 0, bounciness: 0.6", "friction: 0, bounciness: 0.6", 0, 0.6f},
    };
    TestGame game;
    // Inside the loop, ground is this case's setting and hides the constant of that name.
    for (const auto& [body, ground, slowing, bounce] : cases) {
        SCOPED_TRACE(fmt::format("{} on {}", body, ground));
        const Ref<SceneObject> floor = game.Spawn(fmt::format(
            "{{position: [0, -0.5, 0], components: [BoxCollider: {{size: [40, 1, 40], {}}}]}}", ground));
        const auto box = game.Spawn<Rigidbody>(
            fmt::format("{{position: [0, 2, 0], components: [Rigidbody, BoxCollider: {{{}}}]}}", body));

        float fastestDown = 0;
        float fastestUp = 0;
        for (int frame = 0; frame < 60; ++frame) {
            game.Step();
            fastestDown = std::min(fastestDown, box->Velocity().y);
            // Upward speed counts once the box has really been falling. The ratio of the two peaks
            // is then the share of speed kept at the first bounce.
            fastestUp = fastestDown < -1 ? std::max(fastestUp, box->Velocity().y) : 0;
        }
        EXPECT_NEAR(fastestUp / -fastestDown, bounce, 0.05f);

        // A bouncing box needs longer to settle before its sliding can be measured.
        game.Wait(bounce > 0 ? 3.0f : 0.5f);
        box->SetVelocity({4, 0, 0});
        game.Wait(0.25f);
        // For the first case this is 4 - 4.905 * 0.25, about 2.77.
        EXPECT_NEAR(box->Velocity().x, 4 - slowing * 0.25f, 0.05f);
        DestroyNow(floor);
        DestroyNow(box->GetObject());
    }
}

}  // namespace
