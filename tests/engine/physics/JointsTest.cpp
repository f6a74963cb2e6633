/*
 * Runs joints in a small stepped game and judges them by where the joined bodies end up. Each test
 * spawns its objects from YAML text, lets the game step or wait, and then reads positions, angles
 * or a collision count back from the components. Per-frame checks prove that a joint holds while
 * it moves, and a check at the end proves that the body moved at all or came to rest at its limit.
 */
#include "engine/physics/Joints.h"

#include <gtest/gtest.h>

#include "engine/content/Type.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"
#include "support/TestGame.h"

using namespace Engine;

namespace {

// Has to be registered with the game's types before YAML can name it, which the last test does as
// it builds its TestGame.
class CollisionCount : public Component {
public:
    int count = 0;

protected:
    void OnCollisionEnter(const Collision& /*collision*/) override { ++count; }
};

// The anchor is in the body's own space: a body at x = 1.5 with an anchor of -1.5 is pinned at the
// origin, so its distance from the origin must stay 1.5.
TEST(Joints, AHingeKeepsASwingingBodyAtItsDistanceFromTheAnchor) {
    TestGame game;
    // Held out level from a pin at the origin, about which it may only turn in its own plane.
    const auto hinge = game.Spawn<HingeJoint>(R"(
        position: [1.5, 0, 0]
        components: [Rigidbody, BoxCollider: {size: [1, 0.2, 0.2]}, HingeJoint: {anchor: [-1.5, 0, 0], axis: [0, 0, 1]}]
    )");
    const Ref<Transform> bob = hinge->GetTransform();

    float lowest = 0;
    for (int frame = 0; frame < 120; ++frame) {
        game.Step();
        ASSERT_NEAR(glm::length(bob->Position()), 1.5f, 0.01f) << frame;
        ASSERT_NEAR(bob->Position().z, 0, 1e-4f) << frame;
        lowest = std::min(lowest, bob->Position().y);
    }
    // A body that never swung would pass the checks above too. Hanging straight down it is at y =
    // -1.5.
    EXPECT_LT(lowest, -1.4f);

    // Let go, it falls.
    hinge->SetEnabled(false);
    game.Wait(0.5f);
    EXPECT_GT(glm::length(bob->Position()), 2);
}

TEST(Joints, AChainOfLimbsFallsOverWhenPushedAndStaysJoined) {
    TestGame game;
    game.Spawn("{position: [0, -0.5, 0], components: [BoxCollider: {size: [40, 1, 40]}]}");
    // Each link stands on the one below and hangs from it by a joint at its foot, as a figure's limbs do.
    std::string links = "{name: Tip, position: [0, 1, 0]}";
    // The text is built from the inside out: Link3 wraps Tip, Link2 wraps Link3, and Link1 ends up
    // outermost. Positions are relative to the parent, so with the base at 0 the links stand at 1,
    // 2 and 3, and the tip at 4.
    for (int link = 3; link >= 1; --link) {
        links = fmt::format(R"({{name: Link{}, position: [0, 1, 0], children: [{}], components: [
            Rigidbody, CapsuleCollider: {{radius: 0.2, height: 1, center: [0, 0.5, 0]}},
            CharacterJoint: {{connectedBody: .., axis: [0, 1, 0], swing1Limit: 60, swing2Limit: 60}}]}})",
                            link, links);
    }
    const Ref<SceneObject> base =
        game.Spawn(fmt::format("{{name: Base, components: [Rigidbody, CapsuleCollider: {{radius: 0.2, "
                               "height: 1, center: [0, 0.5, 0]}}], "
                               "children: [{}]}}",
                               links));
    const Ref<SceneObject> tip = base->Find("Link1/Link2/Link3/Tip");
    game.Wait(0.5f);
    ASSERT_NEAR(tip->GetTransform()->Position().y, 4, 0.05f);

    const auto joints = base->GetComponentsInChildren<CharacterJoint>();
    // A failed ASSERT returns from this lambda alone, so the frame loop goes on after it.
    const auto expectJoined = [&joints] {
        for (const auto& joint : joints) {
            const Vector3 foot = joint->GetTransform()->Position();
            // A link's own origin is its foot, and it was spawned one unit up its parent. The two
            // points coincide for as long as the joint holds.
            const Vector3 onParent = joint->GetTransform()->Parent()->TransformPoint({0, 1, 0});
            ASSERT_LT(glm::distance(foot, onParent), 0.05f) << joint->Name();
        }
    };
    const auto top = base->Find("Link1/Link2/Link3")->GetComponent<Rigidbody>();
    // Pushed at the very top, at the tip, so that the chain tips over towards +x.
    top->AddForceAtPosition({3, 0, 0}, tip->GetTransform()->Position(), ForceMode::Impulse);
    for (int frame = 0; frame < 240; ++frame) {
        game.Step();
        expectJoined();
    }
    EXPECT_LT(tip->GetTransform()->Position().y, 1);
    EXPECT_GT(tip->GetTransform()->Position().x, 1);
}

TEST(Joints, AJointTurnsAsFarAsItsLimitsEachWay) {
    const struct {
        const char* joint;
        Vector3 torque;
        // Signed: negative when the body turns against the positive direction of the torque's
        // axis.
        float degrees;
    } cases[] = {
        {"HingeJoint: {axis: [0, 0, 1], useLimits: true, minAngle: -30, maxAngle: 45}", {0, 0, 5}, 45},
        {"HingeJoint: {axis: [0, 0, 1], useLimits: true, minAngle: -30, maxAngle: 45}", {0, 0, -5}, -30},
        {"CharacterJoint: {lowTwistLimit: -10, highTwistLimit: 60}", {5, 0, 0}, 60},
        {"CharacterJoint: {lowTwistLimit: -10, highTwistLimit: 60}", {-5, 0, 0}, -10},
        {"CharacterJoint: {swingAxis: [0, 1, 0], swing1Limit: 20, swing2Limit: 50}", {0, -5, 0}, -20},
        {"CharacterJoint: {swingAxis: [0, 1, 0], swing1Limit: 20, swing2Limit: 50}", {0, 0, 5}, 50},
    };
    TestGame game;
    for (const auto& [joint, torque, degrees] : cases) {
        SCOPED_TRACE(fmt::format("{} turned about ({}, {}, {})", joint, torque.x, torque.y, torque.z));
        // Without gravity, the torque alone turns the body.
        const auto body = game.Spawn<Rigidbody>(fmt::format(
            "components: [Rigidbody: {{useGravity: false}}, BoxCollider: {{size: [1, 0.2, 0.2]}}, {}]",
            joint));
        for (int frame = 0; frame < 120; ++frame) {
            // Added again before each step, so that the body is still pressed against its limit
            // when it is measured.
            body->AddTorque(torque);
            game.Step();
        }
        const Quaternion turn = body->GetTransform()->Rotation();
        // The angle comes without a direction, so the sign is taken from the axis of the turn.
        // Under a torque of (0, 0, -5) the body turns 30 degrees about -z; the dot product with
        // (0, 0, 5) is negative, and the result is -30.
        const float sign = glm::dot(glm::axis(turn), glm::abs(torque)) < 0 ? -1.0f : 1.0f;
        EXPECT_NEAR(sign * glm::degrees(glm::angle(turn)), degrees, 1);
        DestroyNow(body->GetObject());
    }
}

TEST(Joints, AJointLetsGoWhileItsOtherBodyIsAwayAndHoldsAgainWhenItComesBack) {
    TestGame game;
    const Ref<SceneObject> pendulum = game.Spawn(R"(
        children:
          - {name: Post, components: [Rigidbody: {isKinematic: true}, SphereCollider: {radius: 0.1}]}
          - name: Bob
            position: [0, -1, 0]
            components: [Rigidbody, SphereCollider: {radius: 0.1}, HingeJoint: {connectedBody: Post, anchor: [0, 1, 0]}]
    )");
    const Ref<SceneObject> post = pendulum->Find("Post");
    const auto joint = pendulum->Find("Bob")->GetComponent<HingeJoint>();
    const Ref<Transform> bob = joint->GetTransform();
    game.Wait(0.5f);
    EXPECT_NEAR(bob->Position().y, -1, 0.01f);

    // Falling freely for 0.3 seconds takes the bob about 0.44 down, from -1 to near -1.44.
    post->GetComponent<Rigidbody>()->SetEnabled(false);
    game.Wait(0.3f);
    EXPECT_LT(bob->Position().y, -1.3f);

    // Held again where it is then, it stops falling.
    post->GetComponent<Rigidbody>()->SetEnabled(true);
    // Read before the next step, so this is the height at which the joint takes hold. The bob is
    // not drawn back to its first place at -1.
    const float held = bob->Position().y;
    game.Wait(0.5f);
    EXPECT_NEAR(bob->Position().y, held, 0.02f);

    // A body that is gone holds nothing, and the joint is not pinned to the world in its place.
    DestroyNow(post);
    game.Wait(0.3f);
    EXPECT_LT(bob->Position().y, held - 0.3f);
}

// The boxes are one unit wide and 0.8 apart, so they overlap by 0.2 from the start and would touch
// at once if they may collide.
TEST(Joints, JoinedBodiesCollideOnlyWhenTheJointSaysSo) {
    TestGame game{[](TypeRegistry& types) { types.Add<CollisionCount>(); }};
    for (const bool enableCollision : {false, true}) {
        SCOPED_TRACE(enableCollision);
        const Ref<SceneObject> pair = game.Spawn(fmt::format(R"(
            children:
              - {{name: Left, components: [Rigidbody: {{useGravity: false}}, BoxCollider, CollisionCount]}}
              - name: Right
                position: [0.8, 0, 0]
                components:
                  - Rigidbody: {{useGravity: false}}
                  - BoxCollider
                  - FixedJoint: {{connectedBody: Left, enableCollision: {}}}
        )",
                                                             enableCollision));
        game.Wait(0.2f);
        // One comparison serves both cases: some collisions when they are enabled, none when they
        // are not.
        EXPECT_EQ(pair->Find("Left")->GetComponent<CollisionCount>()->count > 0, enableCollision);
        DestroyNow(pair);
    }
}

}  // namespace
