/*
 * Builds a crowded depot of crates, drones and trucks, draws it once and checks both the cost and
 * the colours of the picture. The test's own content folder goes first in the list and the game is
 * relaunched before the depot is loaded from it. The drawing statistics are read after the picture
 * is taken, since they describe the last drawing.
 */
#include <fmt/format.h>

#include "engine/content/Instantiate.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshOutline.h"
#include "engine/render/Rendering.h"
#include "support/DrawnGame.h"
#include "support/ProjectFolder.h"

using namespace Engine;

namespace {

constexpr std::string_view colors[] = {"#E8453C", "#2F6FE4", "#3DB54A", "#FFC91F",
                                       "#8A4FE0", "#FF8FC7", "#2FD4E0"};

Ref<SceneObject> Place(TestGame& game, std::string_view mesh, Vector3 at, std::string_view color) {
    return game.Spawn(fmt::format(R"(
        position: [{}, {}, {}]
        components:
          - MeshRenderer: {{mesh: {}, material: {{Material: {{color: "{}"}}}}, castsShadow: true}})",
                                  at.x, at.y, at.z, mesh, color));
}

/// The scene to look at after changing a shader or the light; see DrawnGame::Look.
TEST(Depot, AFullBoardKeepsItsColoursAndStaysWithinTheBudget) {
    DrawnGame game;
    auto& folders = game.Settings().contentFolders;
    folders.insert(folders.begin(), ProjectFolder() / "tests/host/gl/depot");
    game.Relaunch();
    Rendering::SetEnabled(false);

    Instantiate(Content::Load<SceneObject>("depot"));
    // Ten rows of eight, one unit apart: cell 34 is column 2 of row 4 and lies at (-1.5, 0.05,
    // -3). The row must stay an integer division, or the cells of a row would drift along z.
    const auto cellAt = [](int cell) { return Vector3(cell % 8 - 3.5f, 0.05f, cell / 8 - 7); };
    for (int cell = 0; cell < 80; ++cell) {
        const Ref<SceneObject> crate = Place(game, "crate", cellAt(cell), colors[cell * cell / 3 % 7]);
        crate->AddComponent<MeshOutline>()->SetEnabled(cell == 34 || cell == 35 || cell == 43);
    }
    for (int i = 0; i < 8; ++i) {
        Place(game, "drones/drone-body", {i - 3.5f, 0.3f, 3.6f}, colors[i % 7]);
        Place(game, "drones/drone-body", {i - 3.5f, 0.3f, -8.8f}, "#FFFFFF");
    }
    for (int i = 0; i < 4; ++i) {
        Place(game, "truck", {i * 2 - 3, 0, i % 2 * 2 + 5.5f}, colors[i]);
    }
    Place(game, "drones/drone-body", {2.5f, 2.2f, -3}, "#FFFFFF");
    game.Wait(0.3f);

    const Bitmap picture = game.Look();
    EXPECT_LE(Rendering::LastStats().drawCalls, 15);
    EXPECT_LE(Rendering::LastStats().triangles, 30'000);
    // Two rows are checked, at a point above each cell's centre. Cell 5 gives 25 / 3 = 8 and 8 % 7
    // = 1, the second colour.
    for (int cell = 0; cell < 16; ++cell) {
        const Vector3 lid = Camera::Main()->WorldToScreenPoint(cellAt(cell) + Vector3(0.2f, 0.7f, 0));
        EXPECT_TRUE(Shows(picture, Vector2Int(lid), colors[cell * cell / 3 % 7], 8));
    }
}

}  // namespace
