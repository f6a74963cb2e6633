/*
 * Checks the two behaviours that steer a mover, one to a target and one along a path. A small
 * Mover component stands in for the character: it records the direction it is given and walks only
 * when a test tells it to. Load builds a scene with or without a navigation mesh, the behaviour is
 * given its agent and its mover, and Update then writes the next move. Off the mesh the move
 * points straight at the goal; on it, the move follows the way round obstacles.
 */
#include <gtest/gtest.h>

#include "engine/navigation/NavMesh.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "presentation/PresentationGame.h"
#include "presentation/motion/FollowPath.h"
#include "presentation/motion/GoToTargetPosition.h"

using namespace Engine;
using VantorGames::StateMachine::FollowPath;

namespace {

/// Stands where its object is and keeps the last move it was asked for.
class Mover : public Component, public GoToTargetPosition::IMoveActor, public FollowPath::IMovingActor {
public:
    void SetMoveDirection(Vector3 direction) override { move = direction; }
    Vector3 GetPosition() const override { return GetTransform()->Position(); }

    /// Walks the way the last move points, at 2 units a second: a character keeps its pace past a turn, where
    /// the move itself dies down.
    void Walk(float seconds) {
        GetTransform()->SetPosition(GetPosition() + Normalized(move) * 2.0f * seconds);
    }

    // Starts as (-1, -1, -1), so a zero seen later must have been set by a behaviour.
    Vector3 move{-1};
};

constexpr const char* ground =
    "{name: Ground, position: [0, -0.5, 0], components: [BoxCollider: {size: [20, 1, 20]}]}";
/// A wall across the way from the mover at the origin to points at z = 6.
constexpr const char* wall =
    "{name: Wall, position: [0, 1, 3], components: [BoxCollider: {size: [6, 2, 1]}]}";

class SteeringTest : public testing::Test {
protected:
    /// A scene of ground and what else is given, the mover at the origin with an agent, and a target.
    Ref<Mover> Load(std::string_view more, Vector3 target, bool withMesh) {
        std::string objects = ground;
        for (const std::string_view object : std::initializer_list<std::string_view>{
                 more, withMesh ? "{name: Surface, components: [NavMeshSurface]}" : "",
                 "{name: Mover, components: [Mover, NavMeshAgent]}"}) {
            // Parts left out come in as empty strings; adding them would leave stray commas in the
            // list.
            if (!object.empty()) {
                objects += fmt::format(", {}", object);
            }
        }
        // A file is read once: each scene gets a name of its own.
        const std::string scene = fmt::format("yard{}", ++scenes);
        game.Write("scenes/" + scene + ".yaml",
                   fmt::format("objects: [{}, {{name: Target, position: [{}, {}, {}]}}]", objects, target.x,
                               target.y, target.z));
        Scenes::Load(scene);
        const auto mover = FindOfType<Mover>();
        // Also guards the setup: without a surface the agent must be off the mesh, or the tests
        // would check the wrong branch.
        EXPECT_EQ(mover->GetComponent<NavMeshAgent>()->IsOnNavMesh(), withMesh);
        return mover;
    }

    // Looks the target up in the active scene, so Load has to come first. The caller keeps the
    // behaviour alive and runs Update itself.
    std::shared_ptr<GoToTargetPosition> GoTo(const Ref<Mover>& mover) {
        const auto behaviour = std::make_shared<GoToTargetPosition>();
        behaviour->SetTarget(Find("Target")->GetTransform());
        behaviour->SetNavMeshAgent(mover->GetComponent<NavMeshAgent>());
        behaviour->Init(mover);
        return behaviour;
    }

    static Ref<SceneObject> Find(std::string_view name) { return Scenes::Active()->Top().Find(name); }

    // The scenes name Mover as a component, so its type has to be registered with the game before
    // one is loaded.
    PresentationGame game{[](TypeRegistry& types) { types.Add<Mover>(); }};
    int scenes = 0;
};

}  // namespace

TEST_F(SteeringTest, OffTheMeshTheMoverHeadsStraightForTheTargetsGround) {
    // The move is the offset to the ground below the target, cut to length 1. A target 5 away
    // gives (0, 0, 1), one 0.6 away keeps its 0.6, so the mover slows as it comes near. At 0.05 it
    // counts as reached, even with the target 1 above the ground.
    const struct {
        Vector3 target;
        Vector3 move;
        bool canRun, reached;
    } cases[] = {
        {{0, 3, 5}, {0, 0, 1}, true, false},
        {{0.05f, 1, 0}, {0.05f, 0, 0}, false, true},
        {{-0.6f, 0, 0}, {-0.6f, 0, 0}, true, false},
    };
    for (const auto& [target, move, canRun, reached] : cases) {
        const auto mover = Load("", target, false);
        const auto behaviour = GoTo(mover);
        behaviour->Update();
        EXPECT_LT(glm::distance(mover->move, move), 1e-4f) << target.x;
        EXPECT_EQ(behaviour->CanRun(), canRun) << target.x;
        EXPECT_EQ(behaviour->ReachTargetPosition(), reached) << target.x;
        // With no mesh to search, the straight way counts as found and clear.
        EXPECT_TRUE(behaviour->PathFound()) << target.x;
        EXPECT_TRUE(behaviour->IsClearPathFound()) << target.x;
        EXPECT_NEAR(behaviour->GetTargetPosition().y, 0, 1e-4f) << "on the ground below it";

        behaviour->Enable();
        behaviour->Disable();
        EXPECT_EQ(mover->move, Vector3()) << "a stop is always a standstill";
    }
}

TEST_F(SteeringTest, OnTheMeshTheMoverGoesRoundTheWallAndKnowsWhetherTheWayArrives) {
    // The wall spans x from -3 to 3 between the mover and the target. The tower's top is at y = 4
    // and is used further down as a place that cannot be reached.
    const auto mover = Load(fmt::format("{}, {{name: Tower, position: [8, 2, 8], components: [BoxCollider: "
                                        "{{size: [2, 4, 2]}}]}}",
                                        wall),
                            {0, 0, 6}, true);
    const auto behaviour = GoTo(mover);
    behaviour->Update();
    EXPECT_TRUE(behaviour->PathFound());
    // The move is at most 1 long, so heading straight at the target would put nearly all of it
    // into z.
    EXPECT_LT(std::abs(mover->move.z), 0.9f) << "not straight into the wall";
    EXPECT_GT(std::abs(mover->move.x), 0.4f);
    EXPECT_TRUE(behaviour->IsClearPathFound());
    EXPECT_NEAR(glm::distance(behaviour->GetNavMeshEndPoint(), behaviour->GetTargetPosition()), 0, 0.01f);

    // At 2 units a second, 400 steps of 1/30 make about 27 units, while the way round the wall is
    // about 9. A mover that never arrives ends the loop and fails below instead of hanging.
    for (int step = 0; step < 400 && !behaviour->ReachTargetPosition(); ++step) {
        mover->Walk(1.0f / 30);
        behaviour->Update();
        // Both points are set to y = 1, so height plays no part in the distance to the wall's
        // middle.
        ASSERT_FALSE(glm::distance(Vector3(mover->GetPosition().x, 1, mover->GetPosition().z),
                                   Vector3(0, 1, 3)) < 0.5f)
            << "walked into the wall";
    }
    EXPECT_TRUE(behaviour->ReachTargetPosition()) << mover->GetPosition().x << " " << mover->GetPosition().z;

    // On top of the tower is out of reach: the way ends on the ground beside it.
    Find("Target")->GetTransform()->SetPosition({8, 6, 8});
    behaviour->Update();
    EXPECT_FALSE(behaviour->PathFound());
    EXPECT_FALSE(behaviour->IsClearPathFound());
    // The end of the way is near the ground, well below the tower's top at 4.
    EXPECT_LT(behaviour->GetNavMeshEndPoint().y, 0.5f);

    mover->GetComponent<NavMeshAgent>()->SetEnabled(false);
    EXPECT_FALSE(behaviour->IsClearPathFound()) << "a disabled agent finds nothing";
}

TEST_F(SteeringTest, WithoutAnAgentOrAMoverTheEndOfTheWayIsKnownAsLittleAsCanBe) {
    const auto mover = Load("", {0, 0, 5}, true);
    // Given its parts one at a time: with the target alone, or the target and the agent, the end
    // point is zero. It becomes the target's place once Init has added the mover.
    GoToTargetPosition lonely;
    lonely.SetTarget(Find("Target")->GetTransform());
    EXPECT_EQ(lonely.GetNavMeshEndPoint(), Vector3());
    lonely.SetNavMeshAgent(mover->GetComponent<NavMeshAgent>());
    EXPECT_EQ(lonely.GetNavMeshEndPoint(), Vector3());
    lonely.Init(mover);
    EXPECT_NEAR(lonely.GetNavMeshEndPoint().z, 5, 0.01f);
}

TEST_F(SteeringTest, FollowingAPathHeadsForTheNearestPointAndOnToTheNext) {
    const auto mover = Load("", {}, false);
    const auto path = game.Spawn<PolyPath>("components: [PolyPath]");
    FollowPath follow;
    follow.SetMovingPath(path);
    follow.SetNavMeshAgent(mover->GetComponent<NavMeshAgent>());
    follow.Init(mover);

    // The mover stays at the origin. Enable picks the nearest point and, if the mover is already
    // there, goes on to the next: {0, 3} heads for 3. For {-3, 0.2} the nearest is the last point,
    // so it stays at 0.2 without a loop and wraps round to -3 with one. Of two points equally
    // near, the first wins. Heights are dropped to the ground.
    const struct {
        std::vector<Vector3> points;
        bool loop;
        Vector3 target;
    } cases[] = {
        {{{4, 1, 0}}, false, {4, 0, 0}},
        {{{0, 0, 0}, {3, 0, 0}}, false, {3, 0, 0}},
        {{{-3, 0, 0}, {0.2f, 0, 0}}, false, {0.2f, 0, 0}},
        {{{-3, 0, 0}, {0.2f, 0, 0}}, true, {-3, 0, 0}},
        {{{5, 0, 0}, {0.2f, 0, 0}}, false, {0.2f, 0, 0}},
        {{{2, 0, 0}, {0, 0, 2}}, false, {2, 0, 0}},
    };
    for (const auto& [points, loop, target] : cases) {
        std::vector<PolyPath::Point> route;
        route.reserve(points.size());
        for (const Vector3& point : points) {
            route.push_back({.position = point});
        }
        path->SetPoints(route);
        follow.SetLoop(loop);
        // Chooses the target from the points and the loop flag as they are now, so both are set
        // before it.
        follow.Enable();
        EXPECT_LT(glm::distance(follow.TargetPosition(), target), 1e-4f) << points.size() << loop;
        follow.Update();
        EXPECT_TRUE(follow.FoundPath()) << "off the mesh";
        // The same rule as for a single target: with the mover at the origin the offset is the
        // target itself, cut to length 1.
        EXPECT_LT(glm::distance(mover->move, Normalized(target) * std::min(glm::length(target), 1.0f)),
                  1e-4f);
    }

    // At the last point with no loop, it stays there.
    path->SetPoints({{.position = {0, 0, 0}}, {.position = {0.1f, 0, 0}}});
    // The nearest point is the one underfoot, so the target moves on to 0.1, which is itself close
    // enough to need no running.
    follow.Enable();
    EXPECT_LT(glm::distance(follow.TargetPosition(), Vector3(0.1f, 0, 0)), 1e-4f);
    follow.Update();
    EXPECT_FALSE(follow.CanRun());
}

TEST_F(SteeringTest, FollowingAPathOnTheMeshGoesRoundTheWallAndAnEmptyPathStandsStill) {
    const auto mover = Load(wall, {}, true);
    const auto path = game.Spawn<PolyPath>("components: [PolyPath: {points: [{position: [0, 0, 6]}]}]");
    FollowPath follow;
    follow.SetMovingPath(path);
    follow.SetNavMeshAgent(mover->GetComponent<NavMeshAgent>());
    follow.Init(mover);
    follow.Enable();
    follow.Update();
    EXPECT_TRUE(follow.FoundPath());
    EXPECT_GT(std::abs(mover->move.x), 0.4f) << "round the wall";
    EXPECT_TRUE(follow.CanRun());

    // The last move was not zero, so standing still here takes an Update that writes a zero for a
    // path without points.
    path->SetPoints({});
    follow.Enable();
    follow.Update();
    EXPECT_EQ(mover->move, Vector3());
    EXPECT_FALSE(follow.CanRun());
    EXPECT_FALSE(follow.FoundPath());
    // Stopping must also work when there was no point to head for.
    follow.Disable();
    EXPECT_EQ(mover->move, Vector3());
}
