/*
 * Deals wide shapes onto the game's tray with rendering on, and checks that neighbouring groups
 * keep a gap and that the drones lie on screen. The fixture builds one scene of camera, light,
 * ground, drone pool and tray. The test deals the first batch with Init and the next two with
 * PowerUp_Refresh, and measures each after it has come to rest. The nine listed shapes make
 * exactly three batches of three.
 */
#include <fmt/format.h>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Transform.h"
#include "puzzle/PuzzleGame.h"
#include "puzzle/drones/Drone.h"
#include "puzzle/tray/Tray.h"
#include "support/DrawnGame.h"

using namespace Engine;
using namespace Carrowind;

namespace {

/// The game's tray under the game's camera, dealing hand-made batches of the widest shapes of one to four
/// drones, coloured ones among them.
constexpr std::string_view batches = R"([
    {localIndexes: [[1, 0], [0, 1], [1, 1], [2, 1]], colorType: looks/red},
    {localIndexes: [[0, 0], [1, 0], [2, 0]]},
    {localIndexes: [[0, 0], [1, 0], [2, 0], [3, 0]], colorType: looks/blue},
    {localIndexes: [[0, 0]]},
    {localIndexes: [[0, 0], [1, 0], [0, 1], [1, 1]], colorType: looks/green},
    {localIndexes: [[0, 0], [1, 0]]},
    {localIndexes: [[0, 0], [1, 0], [2, 0], [3, 0]]},
    {localIndexes: [[0, 0], [0, 1], [0, 2]], colorType: looks/yellow},
    {localIndexes: [[0, 0], [1, 0], [2, 0], [3, 0]], colorType: looks/purple}])";

class TrayLookTest : public testing::Test {
protected:
    TrayLookTest() {
        // The Tray sits on a child, not on the Level root, and Spawn finds it there. The shapes
        // are passed as an argument, whose braces the formatter leaves alone, so they are written
        // single while those in this text are doubled.
        tray = game.Spawn<Tray>(fmt::format(R"(
            name: Level
            children:
              - {{name: Camera, from: main/camera}}
              - {{name: Sun, rotation: [65, 127, 0], components: [Light]}}
              - name: Ground
                components:
                  - MeshRenderer:
                      mesh: {{Mesh: {{parts: [{{shape: Quad, size: 40, color: "#EFE6D3"}}]}}}}
              - {{name: Drones, from: pools/drones}}
              - name: Tray
                from: tray/tray
                components:
                  - Tray:
                      initShapes: {})",
                                            batches));
    }

    /// The drawn extent of each group along x, left to right by place.
    std::vector<std::pair<float, float>> Extents() const {
        std::vector<std::pair<float, float>> extents;
        for (const Ref<DroneGroup>& group : tray->GetComponentsInChildren<DroneGroup>()) {
            // Starts inside out, so the first renderer replaces both ends. Renderers from -1 to 0
            // and from -0.2 to 1 give the extent (-1, 1).
            std::pair<float, float> extent{1e9f, -1e9f};
            for (const Ref<MeshRenderer>& renderer : group->GetComponentsInChildren<MeshRenderer>()) {
                extent.first = std::min(extent.first, renderer->GetBounds().Min().x);
                extent.second = std::max(extent.second, renderer->GetBounds().Max().x);
            }
            extents.push_back(extent);
        }
        // Pairs compare by their first value, here the left edge, so the order does not depend on
        // how the groups are stored.
        std::ranges::sort(extents);
        return extents;
    }

    // Used both to create the game's screen and as the bounds in the test, so the two cannot drift
    // apart.
    static constexpr Vector2Int screenSize{540, 960};

    DrawnGame game{screenSize, PuzzleGame::RegisterAll};
    Ref<Tray> tray;
    // These four stay empty, as the shapes to deal are all fixed in the tray's own list.
    Tray::Grid grid;
    Tray::GoalList trucks;
    Tray::ColorList colorInStage;
    Tray::Counts storage;
};

}  // namespace

TEST_F(TrayLookTest, ShapesRestApartAndOnScreen) {
    Rendering::SetEnabled(true);
    tray->Init(grid, trucks, colorInStage, storage);
    for (int batch = 0; batch < 3; ++batch) {
        if (batch > 0) {
            tray->PowerUp_Refresh(grid, trucks, colorInStage, storage);
        }
        // Gives the new shapes time to reach their places, since extents taken on the way would
        // say nothing about how they rest.
        game.Wait(2);
        game.Look();

        const std::vector<std::pair<float, float>> extents = Extents();
        // Also catches a group of the batch before that is still in the tray, which would raise
        // the count above three.
        ASSERT_EQ(extents.size(), 3u) << batch;
        for (size_t place = 1; place < extents.size(); ++place) {
            // Asks for a gap of more than 0.2 units: a right edge at -1.1 and a left edge at -0.8
            // pass, since -0.9 is less than -0.8.
            EXPECT_LT(extents[place - 1].second + 0.2f, extents[place].first) << batch << " place " << place;
        }
        for (const Ref<Drone>& drone : tray->GetComponentsInChildren<Drone>()) {
            // It is the drone's position, not its drawn outline, that must lie inside the 540 by
            // 960 pixels.
            const Vector3 shown = Camera::Main()->WorldToScreenPoint(drone->GetTransform()->Position());
            EXPECT_TRUE(shown.x > 0 && shown.x < screenSize.x && shown.y > 0 && shown.y < screenSize.y)
                << batch << " drone at " << shown.x << ", " << shown.y;
        }
    }
}
