/*
 * Checks that a path gives its points in the world, while the line drawn from it gets them in the
 * path's own space. Without autoUpdate the line keeps its first points until Rebuild is called;
 * with it, a step is enough to take over new ones.
 */
#include "presentation/motion/PolyPath.h"

#include <gtest/gtest.h>

#include "engine/scene/Transform.h"
#include "presentation/PresentationGame.h"
#include "presentation/motion/PolyPathLineRenderer.h"

using namespace Engine;
using namespace VantorGames;

TEST(PolyPath, GivesItsPointsInTheWorldAndItsLineInItsOwnSpace) {
    PresentationGame game;
    const auto line = game.Spawn<LineRenderer>(R"(
        position: [1, 2, 3]
        rotation: [0, 90, 0]
        scale: 2
        components:
          - PolyPath:
              points:
                - {position: [0, 0, 0]}
                - {position: [0, 0, 1], rotation: [0, 45, 0]}
                - {position: [1, 0, 0]}
          - LineRenderer: {loop: true}
          - PolyPathLineRenderer)");
    const auto path = line->GetComponent<PolyPath>();
    const std::vector<Vector3> world = path->GetWorldPosition();
    ASSERT_EQ(world.size(), 3);
    EXPECT_EQ(world[0], Vector3(1, 2, 3));
    // Scale comes first, then rotation, then position: (0, 0, 1) grows to (0, 0, 2), turns to (2,
    // 0, 0) and lands on (3, 2, 3).
    EXPECT_LT(glm::distance(world[1], Vector3(3, 2, 3)), 1e-5f);
    EXPECT_LT(glm::distance(world[2], Vector3(1, 2, 1)), 1e-5f);

    game.Step();
    EXPECT_EQ(line->Positions(), (std::vector<Vector3>{{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}));
    EXPECT_FALSE(line->UsesWorldSpace());
    EXPECT_TRUE(line->IsLoop()) << "the path leaves the loop to the line";

    path->SetPoints({});
    game.Step();
    EXPECT_EQ(line->Positions().size(), 3) << "without autoUpdate";
    line->GetComponent<PolyPathLineRenderer>()->Rebuild();
    EXPECT_TRUE(line->Positions().empty());
}

TEST(PolyPath, StartsAsOneUnitAlongZAndFollowsItsPathWithAutoUpdate) {
    PresentationGame game;
    const auto line = game.Spawn<LineRenderer>(R"(
        children:
          - {name: Path, components: [PolyPath]}
          - name: Line
            components: [LineRenderer, PolyPathLineRenderer: {polyPath: Path, autoUpdate: true}])");
    game.Step();
    // A PolyPath with no points given still has two, so the line is not empty at the start.
    EXPECT_EQ(line->Positions(), (std::vector<Vector3>{{0, 0, 0}, {0, 0, 1}}));

    const auto path = line->GetObject()->Parent()->Find("Path")->GetComponent<PolyPath>();
    // A single point is passed on as it is, though it makes no segment.
    path->SetPoints({{.position = Vector3(4, 0, 0)}});
    game.Step();
    EXPECT_EQ(line->Positions(), std::vector<Vector3>{Vector3(4, 0, 0)});
}
