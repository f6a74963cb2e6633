/*
 * Follows an agent's place on the navigation mesh through warps, rebuilds, enabling and disabling.
 * A place belongs to one build of the mesh: building again or clearing takes it away, and the
 * agent gets a new one from Warp or from being enabled. The last test turns to NavMeshSurface,
 * which builds a mesh when enabled and removes it when disabled, provided the current mesh is
 * still the one it built.
 */
#include <gtest/gtest.h>

#include "engine/navigation/NavMesh.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "support/TestGame.h"

using namespace Engine;

namespace {

// One unit thick and centred at -0.5, so its top is at y = 0 and it reaches from -10 to 10 in x
// and z.
constexpr const char* ground =
    "{name: Ground, position: [0, -0.5, 0], components: [BoxCollider: {size: [20, 1, 20]}]}";

class NavMeshAgentTest : public testing::Test {
protected:
    // Writes the same scene name each time, so a test calls this once, with all of its objects in
    // one comma-separated list.
    void Load(std::string_view objects) {
        game.Write("scenes/yard.yaml", fmt::format("objects: [{}]", objects));
        Scenes::Load("yard");
    }

    Ref<NavMeshAgent> Walker() { return FindOfType<NavMeshAgent>(Search::IncludeInactive); }

    TestGame game;
    NavMeshPath path;
};

TEST_F(NavMeshAgentTest, StandsOnTheMeshFromAWarpUntilTheMeshIsBuiltAgain) {
    Load(fmt::format("{}, {{name: Walker, position: [-5, 0.5, 0], components: [NavMeshAgent]}}", ground));
    const Ref<NavMeshAgent> walker = Walker();
    // The agent was enabled before there was a mesh, so it has no place, and Position falls back
    // to where its object is.
    EXPECT_FALSE(walker->IsOnNavMesh());
    EXPECT_FALSE(walker->CalculatePath({5, 0, 0}, path));
    EXPECT_EQ(walker->Position(), Vector3(-5, 0.5f, 0));

    ASSERT_TRUE(Navigation::Build({}));
    // Building does not place agents that are already enabled; they need a warp.
    EXPECT_FALSE(walker->IsOnNavMesh());
    EXPECT_TRUE(walker->Warp({-4, 1, 3}));
    EXPECT_TRUE(walker->IsOnNavMesh());
    EXPECT_NEAR(walker->Position().x, -4, 1e-3f);
    EXPECT_NEAR(walker->Position().y, 0, 0.2f);

    // The path starts where it stands, not where its object is.
    ASSERT_TRUE(walker->CalculatePath({5, 0, 0}, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::Complete);
    EXPECT_EQ(path.Corners().front(), walker->Position());

    // The scene and settings are unchanged, yet the new build still costs the agent its place, and
    // the failed query resets the path from Complete to Invalid.
    ASSERT_TRUE(Navigation::Build({}));
    EXPECT_FALSE(walker->IsOnNavMesh());
    EXPECT_FALSE(walker->CalculatePath({5, 0, 0}, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::Invalid);
    EXPECT_TRUE(walker->Warp({-4, 1, 3}));
    EXPECT_TRUE(walker->IsOnNavMesh());

    Navigation::Clear();
    EXPECT_FALSE(walker->IsOnNavMesh());
}

TEST_F(NavMeshAgentTest, AWarpFindsAPlaceOnlyWithinTheAgentsHeight) {
    Load(fmt::format("{}, {{name: Walker, components: [NavMeshAgent: {{height: 1}}]}}", ground));
    ASSERT_TRUE(Navigation::Build({}));
    const Ref<NavMeshAgent> walker = Walker();

    // With height 1, a point 0.9 above or below the ground finds a place and one 1.5 above does
    // not. Sideways, 10.2 is just past the edge at 10 and still succeeds, while 12 is too far.
    const struct {
        Vector3 point;
        bool isOnMesh;
    } cases[] = {
        {{3, 0.9f, 3}, true}, {{3, 1.5f, 3}, false}, {{3, -0.9f, 3}, true},
        {{12, 0, 0}, false},  {{10.2f, 0, 0}, true},
    };
    for (const auto& [point, isOnMesh] : cases) {
        EXPECT_EQ(walker->Warp(point), isOnMesh) << point.x << ", " << point.y;
        // A failed warp also gives up the place that the row before it had gained.
        EXPECT_EQ(walker->IsOnNavMesh(), isOnMesh) << point.x << ", " << point.y;
        EXPECT_EQ(walker->CalculatePath({0, 0, 0}, path), isOnMesh) << point.x << ", " << point.y;
    }
}

TEST_F(NavMeshAgentTest, TakesItsPlaceWhenEnabledAndHasNoneWhileDisabled) {
    Load(
        fmt::format("{}, {{name: Surface, components: [NavMeshSurface]}}, "
                    "{{name: Walker, position: [2, 0, 2], components: [NavMeshAgent]}}",
                    ground));
    const Ref<NavMeshAgent> walker = Walker();
    // No test code calls Build here: the surface made the mesh while the scene was loading.
    ASSERT_TRUE(Navigation::HasMesh());
    EXPECT_TRUE(walker->IsOnNavMesh());

    walker->SetEnabled(false);
    EXPECT_FALSE(walker->IsOnNavMesh());
    EXPECT_FALSE(walker->Warp({2, 0, 2}));
    EXPECT_EQ(walker->Position(), Vector3(2, 0, 2));

    // Moved while disabled, the agent must take its new place from the object's position now, not
    // from where it stood before.
    walker->GetTransform()->SetPosition({-3, 0.5f, 1});
    walker->SetEnabled(true);
    EXPECT_TRUE(walker->IsOnNavMesh());
    EXPECT_NEAR(walker->Position().x, -3, 1e-3f);
    EXPECT_NEAR(walker->Position().z, 1, 1e-3f);

    // At x = 30 there is no ground, so enabling leaves it without a place.
    walker->GetTransform()->SetPosition({30, 0, 0});
    walker->SetEnabled(false);
    walker->SetEnabled(true);
    EXPECT_FALSE(walker->IsOnNavMesh());
}

TEST_F(NavMeshAgentTest, ASurfaceBuildsWhenEnabledAndTakesOnlyItsOwnMeshAwayWhenDisabled) {
    Load(fmt::format("{}, {{name: Surface, components: [NavMeshSurface: {{settings: {{agentRadius: 2}}}}]}}",
                     ground));
    const Ref<NavMeshSurface> surface = FindOfType<NavMeshSurface>();
    ASSERT_TRUE(Navigation::HasMesh());
    EXPECT_EQ(surface->Settings().agentRadius, 2);
    // The wider walker keeps further from the edge.
    EXPECT_FALSE(Navigation::SamplePosition({8.5f, 0, 0}, 0.3f));
    // The ground ends at 10, so a radius of 2 ends the mesh at about 8: 7.5 lies on it, and 8.5 is
    // 0.5 away, beyond the 0.3 allowed.
    EXPECT_TRUE(Navigation::SamplePosition({7.5f, 0, 0}, 0.3f));

    surface->SetEnabled(false);
    EXPECT_FALSE(Navigation::HasMesh());

    const int versionBefore = Navigation::Version();
    surface->SetEnabled(true);
    EXPECT_TRUE(Navigation::HasMesh());
    EXPECT_NE(Navigation::Version(), versionBefore);

    // This mesh replaces the surface's own, so disabling the surface must leave it standing.
    ASSERT_TRUE(Navigation::Build({}));
    surface->SetEnabled(false);
    EXPECT_TRUE(Navigation::HasMesh());

    // Built again by hand, the current mesh is its own again.
    surface->SetEnabled(true);
    ASSERT_TRUE(Navigation::Build({}));
    EXPECT_TRUE(surface->BuildNavMesh());
    surface->SetEnabled(false);
    EXPECT_FALSE(Navigation::HasMesh());
}

}  // namespace
