/*
 * Checks how a box is filled with copies of a template on a regular grid. The number of points is
 * taken in three ways, by visiting them, by asking for the count and by counting the children
 * placed, and all must agree. A second test checks where the grid lies and that placing again
 * replaces the earlier copies.
 */
#include "presentation/motion/BoxObjectPlacer.h"

#include <gtest/gtest.h>

#include "engine/scene/Transform.h"
#include "presentation/PresentationGame.h"

using namespace Engine;
using namespace VantorGames;

TEST(BoxObjectPlacer, FillsTheBoxOrItsShellAndCountsAsItPlaces) {
    const struct {
        // Size over spacing is rounded to a whole number on each axis, with halves going to the
        // even one: 2.5 gives 2, 3.5 gives 4 and 0.4 gives 0. Unless the interior is filled, inner
        // cells are left out: 4 * 3 * 5 = 60 loses 2 * 1 * 3 and leaves 54. A spacing of zero or
        // less yields no points.
        const char* fields;
        int count;
    } cases[] = {
        {"size: [3, 3, 3], fillInterior: true", 27},
        {"size: [3, 3, 3]", 26},
        {"size: [4, 3, 5]", 60 - 2 * 1 * 3},
        {"size: [2.5, 1, 1]", 2},
        {"size: [3.5, 1, 1]", 4},
        {"size: [2, 2, 2]", 8},
        {"size: [3, 3, 0.4]", 0},
        {"size: [6, 1, 1], spacing: [2, 1, 1]", 3},
        {"size: [3, 3, 3], spacing: [1, 0, 1]", 0},
        {"size: [3, 3, 3], spacing: [-1, 1, 1], fillInterior: true", 0},
    };
    PresentationGame game;
    game.Write("templates/crate.yaml", "components: [BoxCollider]");
    for (const auto& [fields, count] : cases) {
        SCOPED_TRACE(fields);
        const auto placer = game.Spawn<BoxObjectPlacer>(
            fmt::format("components: [BoxObjectPlacer: {{objectTemplate: crate, {}}}]", fields));
        int visited = 0;
        placer->IterateSpawnPoint([&](Vector3Int, Vector3) { ++visited; });
        EXPECT_EQ(visited, count);
        EXPECT_EQ(placer->GetObjectCount(), count);
        placer->UpdatePlacing();
        EXPECT_EQ(placer->GetObject()->ChildCount(), count);
    }
}

TEST(BoxObjectPlacer, CentresItsGridOnItsCentreAndReplacesTheCopiesOnEachPlacing) {
    PresentationGame game;
    game.Write("templates/crate.yaml", "name: Crate");
    const auto placer = game.Spawn<BoxObjectPlacer>(R"(
        position: [10, 0, 0]
        components: [BoxObjectPlacer: {objectTemplate: crate, center: [0, 1, 0], size: [2, 1, 3], spacing: [2, 1, 1.5]}]
    )");
    std::vector<std::pair<Vector3Int, Vector3>> points;
    placer->IterateSpawnPoint(
        [&](Vector3Int index, Vector3 position) { points.emplace_back(index, position); });
    // The grid is 1 by 1 by 2 cells. Two cells of 1.5 centred on z = 0 put their middles at -0.75
    // and 0.75. The points are local, so the object's x = 10 is missing from them.
    EXPECT_EQ(points, (std::vector<std::pair<Vector3Int, Vector3>>{{{0, 0, 0}, {0, 1, -0.75f}},
                                                                   {{0, 0, 1}, {0, 1, 0.75f}}}));

    placer->UpdatePlacing();
    placer->UpdatePlacing();
    // The children are counted after a frame has passed, when the first copies have to be gone.
    game.Step();
    const Ref<SceneObject> root = placer->GetObject();
    ASSERT_EQ(root->ChildCount(), 2) << "the first copies are gone";
    EXPECT_EQ(root->Child(0)->GetTransform()->LocalPosition(), Vector3(0, 1, -0.75f));
    EXPECT_EQ(root->Child(1)->GetTransform()->Position(), Vector3(10, 1, 0.75f));

    placer->Clear();
    game.Step();
    EXPECT_EQ(root->ChildCount(), 0);
}
