/*
 * Checks a guard's behaviour by loading small scenes written as text, stepping the game and
 * reading back positions, the animation blend and the current state. The guard tests share one
 * fixture: Load writes and loads a fresh yard and then points the controller, body and intruder
 * references at its objects, so a test has to call it before it uses a helper that reads them. The
 * last test does without the yard and drives the patrol's choice of route point directly, with a
 * walker that stays where it was placed.
 */
#include <gmock/gmock.h>

#include "engine/animation/Animator.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "presentation/PresentationGame.h"
#include "presentation/motion/ColliderEvent.h"
#include "presentation/statemachine/behaviour/Chasing.h"
#include "presentation/statemachine/behaviour/Patrol.h"
#include "presentation/statemachine/behaviour/StateMachineController.h"

using namespace Engine;
using namespace VantorGames::StateMachineBehaviour;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A yard with a wall block in the middle and a guard at one corner of a route round the block, whose legs
/// cross it diagonally. The guard patrols until an intruder comes within sight, and then chases it. The
/// intruder waits outside the yard.
class GuardTest : public testing::Test {
protected:
    void Load(std::string_view entryState, std::string_view route) {
        // Blend reads the walk blend back through MovingBlendKey, so the controller has to declare
        // that float.
        game.Write("assets/moving.yaml",
                   "AnimatorController: {floats: {MovingBlendKey: 0}, states: [{name: Idle}]}");
        // The counter gives yard1, yard2 and so on, so a test that loads several times writes a
        // new scene file each time.
        const std::string scene = fmt::format("yard{}", ++scenes);
        // The text goes through fmt, so braces meant for the scene are doubled, while {0} and {1}
        // take the entry state and the route. The ground's top lies at height 0 (centre -0.5,
        // thickness 1) and reaches 15 units each way. Of the three states only Patrolling declares
        // a transition, to Chase, so a guard that has begun to chase has no declared way back.
        game.Write("scenes/" + scene + ".yaml", fmt::format(R"(
            objects:
              - {{name: Ground, position: [0, -0.5, 0], components: [BoxCollider: {{size: [30, 1, 30]}}]}}
              - {{name: Block, tag: Wall, position: [0, 1, 0], components: [BoxCollider: {{size: [4, 2, 4]}}]}}
              - {{name: Surface, components: [NavMeshSurface]}}
              - {{name: Route, components: [PolyPath: {{points: {1}}}]}}
              - name: Guard
                position: [-5, 0, -5]
                components:
                  - ForceBasedCharacterController: {{rb: Body}}
                  - NavMeshAgent
                  - Animator: {{controller: moving}}
                  - StateMachineController: {{entryState: {0}}}
                children:
                  - name: Body
                    components:
                      - Rigidbody
                      - CapsuleCollider: {{center: [0, 1, 0], radius: 0.4, height: 2}}
                      - ColliderEvent: {{tagFilter: [Wall]}}
                    children:
                      - name: Vision
                        position: [0, 1, 0]
                        components: [SphereCollider: {{radius: 3, isTrigger: true}}, TriggerEvent]
                  - name: Patrolling
                    components:
                      - State: {{behaviour: Patrolling, triggerTransitions: [{{event: Patrolling, newState: Chase}}]}}
                      - Patrol: {{patrolRoute: Route, navMeshAgent: Guard, characterController: Guard, animator: Guard}}
                      - EnterTrigger: {{trigger: Vision, tagCompare: Enemy}}
                  - name: Resting
                    components:
                      - State: {{behaviour: Resting}}
                      - Idle: {{characterController: Guard, animator: Guard}}
                  - name: Chase
                    components:
                      - State: {{behaviour: Chase}}
                      - Chasing:
                          visionTrigger: Vision
                          enemyTag: Enemy
                          navMeshAgent: Guard
                          characterController: Guard
                          animator: Guard
              - name: Intruder
                tag: Enemy
                position: [40, 0, 40]
                components: [Rigidbody: {{isKinematic: true}}, CapsuleCollider: {{center: [0, 1, 0], radius: 0.4, height: 2}}]
        )",
                                                            entryState, route));
        Scenes::Load(scene);
        controller = FindOfType<StateMachineController>();
        // The scene text names this object Body, under Guard, yet after loading it is looked up
        // from the top as Guard_Body. Renaming either object in the scene means revisiting this
        // lookup.
        body = Find("Guard_Body")->GetComponent<Rigidbody>();
        intruder = Find("Intruder")->GetTransform();
    }

    static Ref<SceneObject> Find(std::string_view name) { return Scenes::Active()->Top().Find(name); }

    // The capsule's centre is 1 above the body's origin and its height is 2, so the origin sits at
    // the capsule's lower end.
    Vector3 Feet() const { return body->Position(); }
    float Blend() const { return controller->GetComponent<Animator>()->GetFloat("MovingBlendKey"); }

    // Declared first and so destroyed last: the references below are released before the game
    // goes.
    PresentationGame game;
    int scenes = 0;
    Ref<StateMachineController> controller;
    Ref<Rigidbody> body;
    Ref<Transform> intruder;
};

// Legs 0 to 1 and 2 to 3 are the diagonals through the block; the other two run along the sides of
// the yard, clear of it.
constexpr const char* bowTie =
    "[{position: [-5, 0, -5]}, {position: [5, 0, 5]}, {position: [5, 0, -5]}, "
    "{position: [-5, 0, 5]}]";

}  // namespace

TEST_F(GuardTest, PatrolsRoundTheBlockWithoutTouchingItAndChasesAnIntruderThatComesIntoSight) {
    Load("Patrolling", bowTie);
    const std::vector<Vector3> corners = {{-5, 0, -5}, {5, 0, 5}, {5, 0, -5}, {-5, 0, 5}};
    // The guard is placed on corner 0, so that visit is entered beforehand. A corner is added only
    // when it differs from the last one, so the frames spent near it count once.
    std::vector<int> visited = {0};
    // The frame limit, 40 seconds at 60 frames a second, ends the loop if the guard gets stuck;
    // the list of corners then comes out too short.
    for (int frame = 0; frame < 60 * 40 && visited.size() < 6; ++frame) {
        game.Step();
        const Vector3 feet = Feet();
        // The block reaches 2 units from the centre and the capsule's radius is 0.4, so a guard
        // sliding along a face is at 2.4. The limit of 2.3 leaves 0.1 for contact error.
        ASSERT_FALSE(std::abs(feet.x) < 2.3f && std::abs(feet.z) < 2.3f)
            << "inside the block at frame " << frame;
        for (int corner = 0; corner < 4; ++corner) {
            // The patrol turns to its next point from up to 1 unit away, so the guard need not
            // come closer than that; 1.2 leaves a little slack.
            if (glm::distance(feet, corners[corner]) < 1.2f && visited.back() != corner) {
                visited.push_back(corner);
            }
        }
    }
    EXPECT_THAT(visited, ElementsAre(0, 1, 2, 3, 0, 1)) << "once round, and on";
    // The event's filter lets in objects tagged Wall, which the block is and the ground is not, so
    // standing on the ground does not fill this list.
    EXPECT_THAT(body->GetComponent<ColliderEvent>()->GetEnteredObjects(), IsEmpty())
        << "never touched the block";
    EXPECT_NEAR(Blend(), 0.2f, 0.01f) << "walking at the patrol's pace";
    EXPECT_EQ(controller->CurrentState()->Name(), "Patrolling");

    // Into sight, ahead of the guard.
    const Vector3 heading = Normalized(body->Velocity());
    // 2.5 units lies inside the vision sphere's radius of 3, so the intruder is in sight without
    // the guard having to walk up to it.
    intruder->SetPosition(Feet() + 2.5f * heading);
    game.Step(2);
    EXPECT_EQ(controller->CurrentState()->Name(), "Chase");
    EXPECT_EQ(Find("Guard/Chase")->GetComponent<Chasing>()->Target(), intruder);
    game.Wait(1);
    EXPECT_LT(glm::distance(Feet(), intruder->Position()), 1.2f) << "caught up";

    // It runs after the intruder wherever it goes, also out of sight.
    intruder->SetPosition({-10, 0, 10});
    // The new place is some 15 units from the corner where the patrol was interrupted, five times
    // the radius of sight, so keeping up depends on the stored target and not on the trigger.
    game.Wait(3);
    EXPECT_LT(glm::distance(Feet(), intruder->Position()), 1.2f);
    EXPECT_EQ(controller->CurrentState()->Name(), "Chase");
}

TEST_F(GuardTest, ARestAChaseWithNobodyInSightAndAPatrolWithNoWayStandStill) {
    Load("Resting", bowTie);
    game.Wait(1);
    EXPECT_LT(glm::distance(Feet(), Vector3(-5, 0, -5)), 0.05f);
    EXPECT_EQ(Blend(), 0);

    // Chase is the entry state here, and at that moment the intruder still stands at (40, 40), so
    // there is nobody to take as target.
    Load("Chase", bowTie);
    game.Wait(0.5f);
    // 2 units is well within sight, yet the state has already been entered, so the guard must go
    // on standing.
    intruder->SetPosition(Feet() + Vector3(2, 0, 0));
    game.Wait(1);
    EXPECT_FALSE(Find("Guard/Chase")->GetComponent<Chasing>()->Target())
        << "the target is chosen on entry only";
    EXPECT_LT(glm::length(body->Velocity()), 0.05f);
    EXPECT_EQ(Blend(), 0);

    // The ground ends at 15, so both points lie far outside anything the guard could walk on.
    Load("Patrolling", "[{position: [60, 0, 60]}, {position: [70, 0, 60]}]");
    game.Wait(1);
    EXPECT_LT(glm::distance(Feet(), Vector3(-5, 0, -5)), 0.05f) << "no way to a route off the mesh";
    EXPECT_EQ(Blend(), 0);
}

// The walker starts out aiming at the point closest to it. In the second case it stands on the
// last point, (6, 0, 0), so the search wraps to (0, 0, 0). In the third both points are within 1
// unit, at 0.4 and 0.1, and the nearer one stays the target.
TEST(Patrol, OnReachingItsPointHeadsForTheNextOneOutOfReachRoundTheRoute) {
    struct Case {
        const char* route;
        Vector3 from;
        Vector3 target;
    };
    // Reach 1. Points within reach of the walker are passed over, the search wraps round the route, and with
    // every point within reach the walker keeps to the closest.
    const Case cases[] = {
        {"[{position: [0, 0, 0]}, {position: [0.5, 0, 0]}, {position: [3, 0, 0]}]", {0, 0, 0}, {3, 0, 0}},
        {"[{position: [0, 0, 0]}, {position: [3, 0, 0]}, {position: [6, 0, 0]}]", {6, 0, 0}, {0, 0, 0}},
        {"[{position: [0, 0, 0]}, {position: [0.5, 0, 0]}]", {0.4f, 0, 0}, {0.5f, 0, 0}},
    };
    PresentationGame game;
    for (const auto& [route, from, target] : cases) {
        const Ref<SceneObject> guard = game.Spawn(fmt::format(R"(
            name: Guard
            components: [PolyPath: {{points: {}}}]
            children:
              - {{name: Walker, position: [{}, {}, {}], components: [Patrol: {{patrolRoute: Guard}}]}}
        )",
                                                              route, from.x, from.y, from.z));
        const Ref<Patrol> patrol = guard->Find("Walker")->GetComponent<Patrol>();

        patrol->UpdateTargetPoint();
        // ReachTarget tells what the last update found about the point it was heading for before
        // it chose another, so it is true here although TargetPosition already gives the new
        // point.
        EXPECT_TRUE(patrol->ReachTarget()) << route;
        EXPECT_LT(glm::distance(patrol->TargetPosition(), target), 1e-4f) << route;

        // Short of its new point, it keeps heading there.
        patrol->UpdateTargetPoint();
        EXPECT_LT(glm::distance(patrol->TargetPosition(), target), 1e-4f) << route;
        // The walker has not moved, so the second update measures to the new point: 3 and 6 units
        // are out of reach, and 0.1 is within it.
        EXPECT_EQ(patrol->ReachTarget(), glm::distance(from, target) <= 1) << route;
        // The next case spawns another Guard, and its patrolRoute is looked up by that name, so
        // the old one is removed first.
        Destroy(guard);
    }
}
