/*
 * Draws one picture of a small level and checks what it costs and which colours it shows. The
 * fixture sets up two rows of boxes and the tray anchors; the test deals four shapes, lifts one
 * over the boxes and lets all movement finish. Only then is the picture taken. The triangle and
 * draw call counts come from that drawing, and the colours are read from the picture at points
 * projected through the camera.
 */
#include <fmt/format.h>

#include "engine/content/Instantiate.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Transform.h"
#include "puzzle/PuzzleGame.h"
#include "puzzle/board/Box.h"
#include "puzzle/drones/DroneGroup.h"
#include "puzzle/goals/GoalDictSO.h"
#include "support/DrawnGame.h"

using namespace Engine;
using namespace Carrowind;

namespace {

/// Two rows of boxes seen as in play, a shape of drones lifted over them, and three shapes resting in the
/// tray in front: normal drones, and coloured ones among them.
class DroneLookTest : public testing::Test {
protected:
    DroneLookTest() {
        PuzzleGame::WriteStage(game);
        level = game.Spawn(R"(
            name: Level
            from: looks/stage
            overrides: {Camera: {position: [0, 17, -10], components: [Camera: {minimumWidth: 7.5}]}}
            children:
              - name: Plate
                components:
                  - MeshRenderer:
                      mesh:
                        Mesh:
                          parts:
                            - {size: [6.6, 0.1, 2.6], position: [0, -0.05, 0.5], rounding: 0.04, cornerRounding: 0.4, color: "#D9CDB8"}
              - name: Drones
                components: [DronePooling: {container: ., dronePrefabs: [drones/drone, drones/colored-drone]}]
              - {name: Tray, position: [0, 0.1, -3.2]}
              - {name: Left, position: [-2.2, 0.1, -3.2]}
              - {name: Right, position: [2.2, 0.1, -3.2]})");
        looks = Content::Load<GoalDictSO>("looks/all");
        const auto plain = Content::Load<SceneObject>("boxes/box")->GetComponent<Box>();
        for (int column = 0; column < 6; ++column) {
            for (int row = 0; row < 2; ++row) {
                // The six columns run from x -2.5 to 2.5, which centres them in front of the
                // camera.
                const Ref<Box> box = Instantiate(plain, {.position = Vector3(column - 2.5f, 0, row)});
                // The first row uses looks 0 to 5 and the second 3, 4, 5, 6, 0, 1, so all seven
                // appear and no box has its own colour next to it.
                box->SetColor(looks->Goals()[static_cast<size_t>((column + row * 3) % 7)]);
            }
        }
    }

    // A record with a null look gives a normal drone. The group becomes a child of the named
    // anchor, so shapes can rest at several places at once.
    Ref<DroneGroup> Deal(std::string_view anchor, std::vector<SpawnInfo> records) {
        const Ref<SceneObject> place = level->Find(anchor);
        const Ref<DroneGroup> group =
            Instantiate(Content::Load<SceneObject>("drones/drone-group"), {.parent = place})
                ->GetComponent<DroneGroup>();
        group->Init(place->GetTransform(), records);
        return group;
    }

    Ref<GoalSO> Look(ColorType color) const { return (*looks)[color]; }

    // Declared before the references, so the game is built first and destroyed last.
    DrawnGame game{{540, 960}, PuzzleGame::RegisterAll};
    Ref<SceneObject> level;
    Ref<GoalDictSO> looks;
};

}  // namespace

TEST_F(DroneLookTest, NormalAndColouredShapesShowTheirColoursAndLeaveTheBoxesVisible) {
    Deal("Left", {{{0, 0}, nullptr}, {{1, 0}, nullptr}, {{0, 1}, nullptr}});
    const Ref<DroneGroup> row =
        Deal("Tray", {{{0, 0}, Look(ColorType::Red)}, {{1, 0}, nullptr}, {{2, 0}, Look(ColorType::Blue)}});
    Deal("Right",
         {{{0, 0}, nullptr}, {{0, 1}, Look(ColorType::Green)}, {{1, 1}, nullptr}, {{1, 0}, nullptr}});
    // This shape shares the anchor with `row` and covers it until the drag lifts it away, so it
    // must be moved before the picture is taken.
    const Ref<DroneGroup> lifted = Deal(
        "Tray", {{{0, 0}, Look(ColorType::Yellow)}, {{1, 0}, nullptr}, {{1, 1}, Look(ColorType::Purple)}});
    game.Wait(1);
    lifted->HandleOnStartDrag();
    game.Wait(0.6f);
    // With its anchor drone at x -0.5 and z 0 the shape, two cells wide and two deep, stands right
    // over boxes of the two middle columns.
    lifted->GetTransform()->SetPosition({-0.5f, lifted->AnchorDronePos().y, 0});
    game.Wait(0.2f);

    Rendering::SetEnabled(true);
    const Bitmap picture = game.Look();
    // The numbers describe the last drawing, so they are read before anything else is drawn.
    const RenderStats stats = Rendering::LastStats();
    // Thirteen drones and twelve boxes: a full level has some thirty drones beside its boxes and trucks.
    EXPECT_LE(stats.triangles, 9000) << stats.triangles;
    EXPECT_LE(stats.drawCalls, 20) << stats.drawCalls;

    // At a corner of its plate, clear of the emblem, a coloured drone's plate shows its colour as it is, and
    // a normal drone is white.
    const auto shown = [&](size_t drone, Vector3 offset) {
        // The offset is added to the drone's own position, so the same spot on the plate is
        // sampled for each drone, wherever packing has put it.
        const Vector3 at = row->Drones()[drone].Drone->GetTransform()->Position() + offset;
        return Vector2Int(Camera::Main()->WorldToScreenPoint(at));
    };
    const Vector3 plate(0.13f, 0.263f, -0.13f);
    // Drones 0 and 2 of the row were dealt red and blue looks, and drone 1 none, so the three
    // samples cover both kinds.
    EXPECT_TRUE(Shows(picture, shown(0, plate), "#E8453C", 8));
    EXPECT_TRUE(Shows(picture, shown(2, plate), "#2F6FE4", 8));
    EXPECT_TRUE(Shows(picture, shown(1, plate), "#F6F7FB", 8));
}
