#include <fmt/format.h>

#include "engine/content/Instantiate.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Transform.h"
#include "puzzle/PuzzleGame.h"
#include "puzzle/board/Box.h"
#include "puzzle/goals/GoalDictSO.h"
#include "support/DrawnGame.h"

using namespace Engine;
using namespace Carrowind;

namespace {

/// Seven columns, one a colour, of a normal box, a fragile one, and boxes with one chain and with two, on
/// a board seen as in play.
class BoxLookTest : public testing::Test {
protected:
    static constexpr int rows = 4;

    BoxLookTest() {
        PuzzleGame::WriteStage(game);
        game.Spawn(R"(
            name: Board
            from: looks/stage
            overrides: {Camera: {position: [0, 17, -8], components: [Camera: {minimumWidth: 8.6}]}}
            children:
              - name: Plate
                components:
                  - MeshRenderer:
                      mesh:
                        Mesh:
                          parts:
                            - {size: [7.6, 0.1, 4.6], position: [0, -0.05, 0], rounding: 0.04, cornerRounding: 0.4, color: "#D9CDB8"})");
        const auto looks = Content::Load<GoalDictSO>("looks/all");
        const auto plain = Content::Load<SceneObject>("boxes/box")->GetComponent<Box>();
        const auto fragile = Content::Load<SceneObject>("boxes/fragile")->GetComponent<Box>();
        for (const Ref<GoalSO> look : looks->Goals()) {
            const int column = static_cast<int>(look->ColorType());
            for (int row = 0; row < rows; ++row) {
                const Vector3 at(column - 3.0f, 0, 1.5f - row);
                const Ref<Box> box = Instantiate(row == 1 || (row == 3 && column % 2 == 1) ? fragile : plain,
                                                 {.position = at});
                box->SetColor(look);
                box->InitChainLayer(row < 2 ? 0 : row - 1);
                boxes.push_back(box);
            }
        }
    }

    DrawnGame game{{540, 960}, PuzzleGame::RegisterAll};
    std::vector<Ref<Box>> boxes;
};

}  // namespace

TEST_F(BoxLookTest, EveryColourKindAndChainCountIsDrawnCheaply) {
    Rendering::SetEnabled(true);
    game.Look();
    const RenderStats stats = Rendering::LastStats();

    // A plain box costs under a hundred triangles and a chain some three hundred more, so that a full board
    // of sixty boxes, a few of them chained, leaves most of a level's 30,000 to the rest.
    EXPECT_LE(stats.triangles, 11000) << stats.triangles;
    EXPECT_LE(stats.drawCalls, 20) << stats.drawCalls;
}
