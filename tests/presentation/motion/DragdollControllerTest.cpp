/*
 * Drives a ragdoll through its life in a simulated game: its bodies are found, switched from
 * kinematic to physical, pushed, switched back and at last stripped away. Two of the tests spawn
 * the full figure and call AutoDetect before anything else, since the figure's controller names no
 * bones of its own. The falloff test names four bones in its scene text and leaves the rest out.
 * The tests share the order of Bodies(), which the first one pins down by name and the second uses
 * by index.
 */
#include "presentation/motion/DragdollController.h"

#include <gmock/gmock.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Joints.h"
#include "engine/scene/Transform.h"
#include "presentation/PresentationGame.h"

using namespace Engine;
using namespace VantorGames;
using testing::ElementsAre;

namespace {

/// A figure of eleven boxes in a T, standing on the ground, each limb held to the next one in by a joint at
/// the place where they meet. Its bones are named to the animator, and its ragdoll starts off.
constexpr const char* figure = R"(
    name: Yard
    children:
      - {name: Ground, position: [0, -0.5, 0], components: [BoxCollider: {size: [20, 1, 20]}]}
      - name: Figure
        components:
          - DragdollController: {enabled: false}
          - Animator:
              humanBones:
                - {bone: Hips, transform: Pelvis}
                - {bone: LeftUpperLeg, transform: LHip}
                - {bone: LeftLowerLeg, transform: LKnee}
                - {bone: RightUpperLeg, transform: RHip}
                - {bone: RightLowerLeg, transform: RKnee}
                - {bone: LeftUpperArm, transform: LArm}
                - {bone: LeftLowerArm, transform: LElbow}
                - {bone: RightUpperArm, transform: RArm}
                - {bone: RightLowerArm, transform: RElbow}
                - {bone: Chest, transform: Spine}
                - {bone: Head, transform: Head}
                - {bone: Neck, transform: Spine}
        children:
          - {name: Pelvis, position: [0, 1, 0], components: [Rigidbody: {isKinematic: true}, BoxCollider: {size: [0.4, 0.2, 0.25]}]}
          - name: Spine
            position: [0, 1.35, 0]
            components: [Rigidbody: {isKinematic: true}, BoxCollider: {size: [0.4, 0.5, 0.25]},
                         CharacterJoint: {connectedBody: Pelvis, anchor: [0, -0.25, 0], axis: [0, 1, 0], swingAxis: [1, 0, 0]}]
          - name: Head
            position: [0, 1.8, 0]
            components: [Rigidbody: {isKinematic: true}, BoxCollider: {size: [0.25, 0.3, 0.25]},
                         CharacterJoint: {connectedBody: Spine, anchor: [0, -0.15, 0], axis: [0, 1, 0], swingAxis: [1, 0, 0]}]
          - name: LHip
            position: [-0.12, 0.7, 0]
            components: [Rigidbody: {isKinematic: true}, BoxCollider: {size: [0.15, 0.4, 0.15]},
                         CharacterJoint: {connectedBody: Pelvis, anchor: [0, 0.2, 0], axis: [0, 1, 0], swingAxis: [1, 0, 0]}]
          - name: LKnee
            position: [-0.12, 0.26, 0]
            components: [Rigidbody: {isKinematic: true}, BoxCollider: {size: [0.13, 0.48, 0.13]},
                         CharacterJoint: {connectedBody: LHip, anchor: [0, 0.24, 0], axis: [0, 1, 0], swingAxis: [1, 0, 0]}]
          - name: RHip
            position: [0.12, 0.7, 0]
            components: [Rigidbody: {isKinematic: true}, BoxCollider: {size: [0.15, 0.4, 0.15]},
                         CharacterJoint: {connectedBody: Pelvis, anchor: [0, 0.2, 0], axis: [0, 1, 0], swingAxis: [1, 0, 0]}]
          - name: RKnee
            position: [0.12, 0.26, 0]
            components: [Rigidbody: {isKinematic: true}, BoxCollider: {size: [0.13, 0.48, 0.13]},
                         CharacterJoint: {connectedBody: RHip, anchor: [0, 0.24, 0], axis: [0, 1, 0], swingAxis: [1, 0, 0]}]
          - name: LArm
            position: [-0.36, 1.5, 0]
            components: [Rigidbody: {isKinematic: true}, BoxCollider: {size: [0.3, 0.12, 0.12]},
                         CharacterJoint: {connectedBody: Spine, anchor: [0.16, 0, 0]}]
          - name: LElbow
            position: [-0.67, 1.5, 0]
            components: [Rigidbody: {isKinematic: true}, BoxCollider: {size: [0.3, 0.1, 0.1]},
                         CharacterJoint: {connectedBody: LArm, anchor: [0.155, 0, 0]}]
          - name: RArm
            position: [0.36, 1.5, 0]
            components: [Rigidbody: {isKinematic: true}, BoxCollider: {size: [0.3, 0.12, 0.12]},
                         CharacterJoint: {connectedBody: Spine, anchor: [-0.16, 0, 0]}]
          - name: RElbow
            position: [0.67, 1.5, 0]
            components: [Rigidbody: {isKinematic: true}, BoxCollider: {size: [0.3, 0.1, 0.1]},
                         CharacterJoint: {connectedBody: RArm, anchor: [-0.155, 0, 0]}]
)";

/// Where a joint holds its body to the other, as seen from each of the two.
struct JointHold {
    Ref<CharacterJoint> joint;
    // The same point as the joint's anchor, in the connected body's own space. It is taken once
    // while the figure stands, so it moves with that body afterwards.
    Vector3 onConnected;

    // Brings both stored points into the world and measures between them. It is zero at the moment
    // of capture, whatever the pose, and grows only as the two bodies drift apart at the joint.
    float Gap() const {
        const Vector3 own = joint->GetTransform()->TransformPoint(joint->Anchor());
        return glm::distance(own, joint->ConnectedBody()->GetTransform()->TransformPoint(onConnected));
    }
};

// An empty slot becomes "-", so a bone that was not found shows up in its own place in the list
// instead of shifting the names after it.
std::vector<std::string> Names(const std::vector<Ref<Rigidbody>>& bodies) {
    std::vector<std::string> names;
    names.reserve(bodies.size());
    for (const Ref<Rigidbody>& body : bodies) {
        names.push_back(body ? body->Name() : "-");
    }
    return names;
}

}  // namespace

TEST(DragdollController, ARagdollStandsUntilItIsPushedOverAndFallsWithoutComingApart) {
    PresentationGame game;
    const auto ragdoll = game.Spawn(figure)->Find("Figure")->GetComponent<DragdollController>();
    // Has to come before Bodies() and RootRb() are read: the figure gives its bones to the
    // Animator, not to the controller.
    ragdoll->AutoDetect();
    // Slots run pelvis, left leg, right leg, left arm, right arm, spine, head. Spine is given to
    // the animator as both Chest and Neck, yet is listed once.
    EXPECT_THAT(Names(ragdoll->Bodies()), ElementsAre("Pelvis", "LHip", "LKnee", "RHip", "RKnee", "LArm",
                                                      "LElbow", "RArm", "RElbow", "Spine", "Head"));
    EXPECT_EQ(ragdoll->RootRb()->Name(), "Pelvis");
    const Ref<Rigidbody> head = ragdoll->Bodies().back();

    // All bodies are still kinematic, so a second of gravity must leave the head at the height it
    // was placed at.
    game.Wait(1);
    EXPECT_NEAR(head->Position().y, 1.8f, 1e-4f) << "standing";

    // Must be captured before the ragdoll is enabled, while the limbs still meet as placed. For
    // LKnee the anchor is at 0.26 + 0.24 = 0.5 in the world, which is 0.5 - 0.7 = -0.2 seen from
    // LHip: the lower end of that box.
    std::vector<JointHold> holds;
    for (const Ref<CharacterJoint>& joint : ragdoll->GetComponentsInChildren<CharacterJoint>()) {
        holds.push_back({joint, joint->ConnectedBody()->GetTransform()->InverseTransformPoint(
                                    joint->GetTransform()->TransformPoint(joint->Anchor()))});
    }
    // Eleven bodies and one joint for each except the Pelvis. Stopping here on a wrong count keeps
    // the loop over the holds from passing with nothing to check.
    ASSERT_EQ(holds.size(), 10);

    // Enabling hands the limbs to the physics: they stop being kinematic and their colliders come
    // on, without a step in between.
    ragdoll->SetEnabled(true);
    for (const Ref<Rigidbody>& body : ragdoll->Bodies()) {
        EXPECT_FALSE(body->IsKinematic()) << body->Name();
        EXPECT_TRUE(body->GetComponent<Collider>()->IsEnabled()) << body->Name();
    }
    // The push points along +z from just behind the upper Spine and fades over 2 units. Spine is
    // about 0.21 away and gets roughly 0.9 of it, while a knee is about 1.16 away and gets roughly
    // 0.4, so the figure tips over forwards instead of sliding off upright.
    ragdoll->AddForce({0, 0, 8}, {0, 1.4f, -0.2f}, 2, ForceMode::Impulse);
    game.Wait(3);

    EXPECT_LT(head->Position().y, 0.5f) << "fallen";
    EXPECT_GT(head->Position().z, 0.8f) << "the way it was pushed";
    // Joints are held by an iterative solver and may give a little, so a small gap is allowed
    // where zero would be too strict.
    for (const JointHold& hold : holds) {
        EXPECT_LT(hold.Gap(), 0.05f) << hold.joint->Name();
    }

    // Disabling is the way back: the limbs are kinematic again where they lie, and their colliders
    // are off.
    ragdoll->SetEnabled(false);
    for (const Ref<Rigidbody>& body : ragdoll->Bodies()) {
        EXPECT_TRUE(body->IsKinematic()) << body->Name();
        EXPECT_FALSE(body->GetComponent<Collider>()->IsEnabled()) << body->Name();
    }
}

TEST(DragdollController, ARagdollPushFallsOffLinearlyToNothingAtTheFalloff) {
    PresentationGame game;
    // Four of the eleven bones are set, so AddForce also has to get past empty slots. Gravity is
    // off and the spheres are too far apart to touch, which leaves the push as the one thing that
    // changes a velocity.
    const auto ragdoll = game.Spawn<DragdollController>(R"(
        components: [DragdollController: {pelvis: A, head: B, lKnee: C, rKnee: D}]
        children:
          - {name: A, position: [0, 0, 0], components: [Rigidbody: {useGravity: false}, SphereCollider: {radius: 0.1}]}
          - {name: B, position: [1, 0, 0], components: [Rigidbody: {useGravity: false}, SphereCollider: {radius: 0.1}]}
          - {name: C, position: [0, 2, 0], components: [Rigidbody: {useGravity: false}, SphereCollider: {radius: 0.1}]}
          - {name: D, position: [0, 0, 3], components: [Rigidbody: {useGravity: false}, SphereCollider: {radius: 0.1}]}
    )");
    game.Step();
    // VelocityChange leaves mass out, so the velocities show the share directly: 4 * (1 - distance
    // / 2). They are read without another step, so the push must act at once.
    ragdoll->AddForce({0, 0, 4}, {0, 0, 0}, 2, ForceMode::VelocityChange);
    const std::vector<Ref<Rigidbody>> bodies = ragdoll->Bodies();
    EXPECT_NEAR(bodies[0]->Velocity().z, 4, 1e-4f);
    // Empty slots keep their place: the head stays at index 10, the left knee at 2 and the right
    // knee at 4.
    EXPECT_NEAR(bodies[10]->Velocity().z, 2, 1e-4f) << "1 away: half";
    EXPECT_NEAR(bodies[2]->Velocity().z, 0, 1e-4f) << "2 away: nothing";
    // At 3 away the plain formula would give 4 * (1 - 1.5) = -2, a pull backwards, so the share
    // has to stop at zero.
    EXPECT_NEAR(bodies[4]->Velocity().z, 0, 1e-4f) << "farther: nothing";

    // With a falloff of zero, distance / falloff would be 0 / 0 for the body at the centre. Its
    // speed must stay at the 4 of the first push, neither doubled nor turned into NaN.
    ragdoll->AddForce({0, 0, 4}, {0, 0, 0}, 0, ForceMode::VelocityChange);
    EXPECT_NEAR(bodies[0]->Velocity().z, 4, 1e-4f) << "a push that falls off at once reaches no one";
}

TEST(DragdollController, ARagdollCanBeStrippedOfItsBodiesAloneOrWithItsColliders) {
    const struct {
        bool clearAll;
        // Counted below the Figure, so the Ground's collider is not among them.
        int collidersLeft;
    } cases[] = {{true, 0}, {false, 11}};
    for (const auto& [clearAll, collidersLeft] : cases) {
        // Stripping cannot be undone, so each case starts from a fresh game and figure.
        PresentationGame game;
        const Ref<SceneObject> yard = game.Spawn(figure);
        const auto ragdoll = yard->Find("Figure")->GetComponent<DragdollController>();
        ragdoll->AutoDetect();
        if (clearAll) {
            ragdoll->ClearRagdoll();
        } else {
            ragdoll->DestroyAllRigidbody();
        }
        // Both calls take the joints along with the bodies, and the components are gone as soon as
        // the call returns.
        EXPECT_TRUE(ragdoll->GetComponentsInChildren<Rigidbody>().empty()) << clearAll;
        EXPECT_TRUE(ragdoll->GetComponentsInChildren<CharacterJoint>().empty()) << clearAll;
        EXPECT_EQ(ragdoll->GetComponentsInChildren<Collider>().size(), collidersLeft) << clearAll;
        // Runs the scene once more with the controller still there and its bodies gone.
        game.Step();
    }
}
