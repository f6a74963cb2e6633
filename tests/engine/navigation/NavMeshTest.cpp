/*
 * Builds navigation meshes from small scenes of colliders and checks the paths and sampled points
 * that come back. The usual order is Load, then Navigation::Build, then queries, since a query
 * without a mesh finds nothing. Expected distances come from plain geometry worked out beside the
 * tests: flat outlines of the obstacles, plus the walker's radius. Positions across the ground may
 * be off by a cell, heights by almost nothing.
 */
#include "engine/navigation/NavMesh.h"

#include <limits>

#include <gtest/gtest.h>

#include "engine/base/Quaternion.h"
#include "engine/scene/Scenes.h"
#include "support/LogWatch.h"
#include "support/TestGame.h"

using namespace Engine;

namespace {

// The clearance expected of meshes built with default settings, so it has to agree with the
// default agentRadius.
constexpr float radius = 0.5f;
// Tolerance across the ground: an edge of the mesh may lie this far from where exact geometry puts
// it.
constexpr float cell = 0.15f;
/// Points of the mesh lie on the ground that it was built on.
constexpr float heightTolerance = 1e-4f;

/// A 20 x 20 ground with a 4 x 4 block, 2 high, in the middle.
constexpr const char* yard = R"(
objects:
  - {name: Ground, position: [0, -0.5, 0], components: [BoxCollider: {size: [20, 1, 20]}]}
  - {name: Block, position: [0, 1, 0], components: [BoxCollider: {size: [4, 2, 4]}]}
)";

/// Across the ground, from a block of that half size standing at that centre.
float DistanceFromBlock(Vector3 point, Vector2 center, Vector2 halfSize) {
    // Negative on an axis where the point is within the block's extent; the clamp below drops that
    // axis. For a half size of 2 around the origin, (1, 0, 4) gives (-1, 2), then (0, 2), so the
    // distance is 2. A point inside gives 0, never a negative number.
    const Vector2 across = glm::abs(Vector2(point.x, point.z) - center) - halfSize;
    return glm::length(glm::max(across, Vector2(0)));
}

float DistanceFromYardBlock(Vector3 point) {
    return DistanceFromBlock(point, {0, 0}, {2, 2});
}

float Length(const std::vector<Vector3>& corners) {
    float length = 0;
    // Starts at the second corner, so an empty path or a single corner has length 0.
    for (size_t i = 1; i < corners.size(); ++i) {
        length += glm::distance(corners[i - 1], corners[i]);
    }
    return length;
}

class NavMeshTest : public testing::Test {
protected:
    /// Each under a name of its own, since a scene file is read only once.
    void Load(std::string_view yaml) {
        // Counts up before use, so the first scene of a test is scene1.
        const std::string name = fmt::format("scene{}", ++sceneCount);
        game.Write("scenes/" + name + ".yaml", yaml);
        Scenes::Load(name);
    }

    TestGame game;
    int sceneCount = 0;
    NavMeshBuildSettings settings;
    NavMeshPath path;
};

TEST_F(NavMeshTest, APathAcrossTheYardGoesRoundTheBlockWithTheRadiusKeptClear) {
    Load(yard);
    ASSERT_TRUE(Navigation::Build(settings));

    const Vector3 start{-8, 0, 1}, goal{8, 0, -1};
    ASSERT_TRUE(Navigation::CalculatePath(start, goal, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::Complete);

    const std::vector<Vector3>& corners = path.Corners();
    // Two corners would be a straight line through the block; a third shows that the path bends.
    ASSERT_GE(corners.size(), 3u);
    EXPECT_NEAR(glm::distance(corners.front(), start), 0, heightTolerance);
    EXPECT_NEAR(glm::distance(corners.back(), goal), 0, heightTolerance);
    // Straight across is 16; round a corner of the block, with room for the walker, is about 17.
    EXPECT_GT(Length(corners), 16.8f);
    for (const Vector3& corner : corners) {
        // The walker should keep 0.5 clear, and one cell of slack makes that at least 0.35.
        EXPECT_GE(DistanceFromYardBlock(corner), radius - cell) << corner.x << ", " << corner.z;
        EXPECT_NEAR(corner.y, 0, heightTolerance) << corner.x << ", " << corner.z;
    }
    for (size_t i = 1; i < corners.size(); ++i) {
        // Corners alone could be clear while a segment between them cuts through the block, so
        // points along each segment are tested too. Inside the block the distance is 0, which is
        // why the comparison is strict.
        for (float t = 0; t <= 1; t += 0.02f) {
            EXPECT_GT(DistanceFromYardBlock(glm::mix(corners[i - 1], corners[i], t)), 0) << i << ", " << t;
        }
    }
}

TEST_F(NavMeshTest, AGoalThatCannotBeReachedGivesAPartialPathOrNone) {
    Load(yard);
    ASSERT_TRUE(Navigation::Build(settings));
    const Vector3 start{-8, 0, 0};

    // The top of the block is walkable, but nothing leads up to it: the path ends beside the block.
    ASSERT_TRUE(Navigation::CalculatePath(start, {0, 2, 0}, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::Partial);
    EXPECT_NEAR(path.Corners().back().y, 0, heightTolerance);
    // Between 0.35 and 0.65 from the wall: as near to the block as the walker's radius lets it
    // come.
    EXPECT_NEAR(DistanceFromYardBlock(path.Corners().back()), radius, cell);

    // Off the ground either end has no place on the mesh.
    const struct {
        Vector3 from, to;
    } offTheMesh[] = {{start, {30, 0, 0}}, {start, {0, -5, 5}}, {{30, 0, 0}, start}};
    for (const auto& [from, to] : offTheMesh) {
        // Fills the path with a good result first, so that the checks below show a failed query
        // clearing it rather than finding it empty already.
        ASSERT_TRUE(Navigation::CalculatePath(start, {5, 0, 5}, path));
        EXPECT_FALSE(Navigation::CalculatePath(from, to, path)) << to.x << ", " << to.y << ", " << to.z;
        EXPECT_EQ(path.Status(), NavMeshPathStatus::Invalid);
        EXPECT_TRUE(path.Corners().empty());
    }
}

TEST_F(NavMeshTest, APathBetweenTwoIslandsEndsAtTheShoreNearestTheGoal) {
    Load(R"(
        objects:
          - {name: West, position: [-6, -0.5, 0], components: [BoxCollider: {size: [8, 1, 8]}]}
          - {name: East, position: [6, -0.5, 0], components: [BoxCollider: {size: [8, 1, 8]}]}
    )");
    ASSERT_TRUE(Navigation::Build(settings));

    // The islands reach from -10 to -2 and from 2 to 10 in x, which leaves a gap of 4 with no
    // ground.
    ASSERT_TRUE(Navigation::CalculatePath({-8, 0, 0}, {6, 0, 0}, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::Partial);
    EXPECT_NEAR(path.Corners().front().x, -8, 1e-3f);
    // The shore of the west island, less the walker's radius.
    EXPECT_NEAR(path.Corners().back().x, -2 - radius, cell);
    EXPECT_NEAR(path.Corners().back().z, 0, cell);

    // Both ends are on the east island, so the gap does not matter and the same mesh gives a
    // complete path.
    ASSERT_TRUE(Navigation::CalculatePath({4, 0, 2}, {8, 0, -2}, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::Complete);
}

TEST_F(NavMeshTest, SamplePositionFindsTheNearestPointOfTheMeshWithinTheDistance) {
    // No mesh has been built yet, so even a wide search finds nothing.
    EXPECT_FALSE(Navigation::SamplePosition({0, 0, 0}, 100));

    Load(yard);
    ASSERT_TRUE(Navigation::Build(settings));
    // The first two rows share a point 1 above the ground, which a reach of 2 covers and 0.5 does
    // not. (0, 3, 0) is 1 above the top of the block. 2.1 and 9.9 fall in the strips that the
    // radius keeps clear, so the nearest points are at 2.5 and 9.5.
    const struct {
        Vector3 point;
        float maxDistance;
        std::optional<Vector3> nearest;
    } cases[] = {
        {{5, 1, 5}, 2, Vector3{5, 0, 5}},
        {{5, 1, 5}, 0.5f, {}},
        {{0, 3, 0}, 1.5f, Vector3{0, 2, 0}},
        {{2.1f, 0, 0}, 1, Vector3{2 + radius, 0, 0}},
        {{30, 0, 0}, 5, {}},
        {{9.9f, 0, -3}, 1, Vector3{10 - radius, 0, -3}},
    };
    for (const auto& [point, maxDistance, nearest] : cases) {
        SCOPED_TRACE(fmt::format("({}, {}, {}) within {}", point.x, point.y, point.z, maxDistance));
        const std::optional<Vector3> found = Navigation::SamplePosition(point, maxDistance);
        ASSERT_EQ(found.has_value(), nearest.has_value());
        if (found) {
            EXPECT_NEAR(found->x, nearest->x, cell);
            EXPECT_NEAR(found->y, nearest->y, heightTolerance);
            EXPECT_NEAR(found->z, nearest->z, cell);
        }
    }
}

TEST_F(NavMeshTest, RoundAndTurnedObstaclesLeaveHolesWithTheRadiusKeptClear) {
    const struct {
        const char* obstacle;
        // Gives the distance across the ground from the obstacle's widest outline. The log lies
        // along z: half its height of 5, less the radius of 1, leaves a core reaching 1.5 each
        // way, so its distance is measured from that core, less 1. A plain function pointer is
        // enough because the lambdas capture nothing.
        float (*distance)(Vector3 point);
    } cases[] = {
        {"{name: Crate, position: [0, 1, 0], rotation: [0, 45, 0], components: [BoxCollider: {size: [3, 2, "
         "3]}]}",
         [](Vector3 point) {
             // Turns the point back by the crate's rotation. A rotation keeps distances, so the
             // crate can then be measured as an unturned square.
             const Vector3 turned = glm::conjugate(FromEuler({0, 45, 0})) * point;
             return DistanceFromBlock(turned, {0, 0}, {1.5f, 1.5f});
         }},
        {"{name: Post, position: [0, 1.5, 0], components: [CapsuleCollider: {radius: 1.5, height: 3}]}",
         [](Vector3 point) { return glm::length(Vector2(point.x, point.z)) - 1.5f; }},
        {"{name: Log, position: [0, 1, 0], rotation: [90, 0, 0], components: [CapsuleCollider: {radius: 1, "
         "height: 5}]}",
         [](Vector3 point) { return DistanceFromBlock(point, {0, 0}, {0, 1.5f}) - 1; }},
        {"{name: Ball, position: [0, 1.2, 0], components: [SphereCollider: {radius: 1.5}]}",
         [](Vector3 point) { return glm::length(Vector2(point.x, point.z)) - 1.5f; }},
    };
    for (const auto& [obstacle, distance] : cases) {
        SCOPED_TRACE(obstacle);
        Load(fmt::format(R"(
            objects:
              - {{name: Ground, position: [0, -0.5, 0], components: [BoxCollider: {{size: [20, 1, 20]}}]}}
              - {}
        )",
                         obstacle));
        ASSERT_TRUE(Navigation::Build(settings));

        // Under the middle of the obstacle there must be a hole, with no mesh left within 0.3.
        EXPECT_FALSE(Navigation::SamplePosition({0.3f, 0, 0.3f}, 0.3f));
        // The ends lie slightly to either side of z = 0, and the straight line between them runs
        // through the obstacle.
        ASSERT_TRUE(Navigation::CalculatePath({-8, 0, 0.2f}, {8, 0, -0.2f}, path));
        EXPECT_EQ(path.Status(), NavMeshPathStatus::Complete);
        for (const Vector3& corner : path.Corners()) {
            EXPECT_GE(distance(corner), radius - cell) << corner.x << ", " << corner.z;
            EXPECT_NEAR(corner.y, 0, heightTolerance) << corner.x << ", " << corner.z;
        }
        for (size_t i = 1; i < path.Corners().size(); ++i) {
            EXPECT_GT(distance(glm::mix(path.Corners()[i - 1], path.Corners()[i], 0.5f)), 0);
        }
    }
}

TEST_F(NavMeshTest, WhatCannotBeWalkedOnBuildsNothingAndLeavesNoMesh) {
    NavMeshBuildSettings gentle;
    gentle.agentSlope = 20;
    // Each row fails for a reason of its own: no objects, a trigger, a layer outside the mask, a
    // top too narrow, a slope too steep, a scale of 0, or a body that can move. The pole's top is
    // 0.6 wide, but a radius of 0.5 kept clear on each side would need more than 1.
    const struct {
        const char* objects;
        NavMeshBuildSettings settings;
        LayerMask layers;
    } cases[] = {
        {"[]", {}, LayerMask::Everything()},
        {"[{name: Pond, components: [BoxCollider: {size: [20, 1, 20], isTrigger: true}]}]",
         {},
         LayerMask::Everything()},
        {"[{name: Board, layer: Slot, components: [BoxCollider: {size: [20, 1, 20]}]}]",
         {},
         LayerMask::Of({"Default"})},
        {"[{name: Pole, components: [BoxCollider: {size: [0.6, 4, 0.6]}]}]", {}, LayerMask::Everything()},
        {"[{name: Ramp, rotation: [0, 0, 30], components: [BoxCollider: {size: [10, 0.2, 10]}]}]", gentle,
         LayerMask::Everything()},
        {"[{name: Gone, scale: 0, components: [BoxCollider: {size: [20, 1, 20]}]}]",
         {},
         LayerMask::Everything()},
        {"[{name: Raft, components: [Rigidbody: {useGravity: false}, BoxCollider: {size: [20, 1, 20]}]}]",
         {},
         LayerMask::Everything()},
    };
    for (const auto& [objects, settings, layers] : cases) {
        SCOPED_TRACE(objects);
        // Starts each row with a working mesh, so that the failed build has something to take
        // away.
        Load(yard);
        ASSERT_TRUE(Navigation::Build({}));
        const int version = Navigation::Version();

        Load(fmt::format("objects: {}", objects));
        EXPECT_FALSE(Navigation::Build(settings, layers));
        EXPECT_FALSE(Navigation::HasMesh());
        // Losing the mesh counts as a change, so the version must move on although the build
        // failed.
        EXPECT_NE(Navigation::Version(), version);
        EXPECT_FALSE(Navigation::CalculatePath({0, 0, 0}, {1, 0, 1}, path));
    }

    // The same ramp of 30 degrees passes with default settings, so the limit of 20 was what
    // refused it above.
    Load("objects: [{name: Ramp, rotation: [0, 0, 30], components: [BoxCollider: {size: [10, 0.2, 10]}]}]");
    EXPECT_TRUE(Navigation::Build({}));
}

TEST_F(NavMeshTest, SettingsThatAllowNoMeshAreRefusedWithAWarning) {
    Load(yard);
    const struct {
        // A pointer to member lets each row spoil one setting while the others keep their
        // defaults.
        float NavMeshBuildSettings::* setting;
        float value;
    } cases[] = {
        {&NavMeshBuildSettings::cellSize, 0},
        {&NavMeshBuildSettings::cellHeight, -0.1f},
        {&NavMeshBuildSettings::agentHeight, 0},
        {&NavMeshBuildSettings::agentRadius, std::numeric_limits<float>::quiet_NaN()},
        {&NavMeshBuildSettings::cellSize, 0.001f},
    };
    // NaN compares false with everything, so a check such as value < 0 would let it through. The
    // last cell size is positive but tiny: the 20 x 20 ground would need 20,000 x 20,000 cells, or
    // 400 million.
    for (const auto& [setting, value] : cases) {
        NavMeshBuildSettings wrong;
        wrong.*setting = value;
        EXPECT_FALSE(Navigation::Build(wrong)) << value;
        EXPECT_TRUE(LogWatch::Take(LogKind::Warning, "The navigation mesh was not built")) << value;
    }
}

}  // namespace
