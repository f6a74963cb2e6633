/*
 * Draws one full picture of the playfield and checks its cost and one spot of its colour. The dock
 * is widened to eight bays, seven drones park, and an eighth is sent to a truck shortly before the
 * picture is taken. The waits set the moment that is drawn, so changing them changes the picture.
 */
#include "engine/content/Instantiate.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Transform.h"
#include "puzzle/PuzzleGame.h"
#include "puzzle/board/Box.h"
#include "puzzle/goals/Dock.h"
#include "puzzle/level/BoxPooling.h"
#include "puzzle/level/DronePooling.h"
#include "support/DrawnGame.h"

using namespace Engine;
using namespace Carrowind;

TEST(DockLook, EightBaysHoldDronesInColourOrderWhileOneFliesToATruck) {
    DrawnGame game{{540, 960}, PuzzleGame::RegisterAll};
    PuzzleGame::WriteStage(game);
    game.Spawn(R"(
        name: Playfield
        from: looks/stage
        children:
          - {name: Boxes, from: pools/boxes}
          - name: Drones
            components: [DronePooling: {container: ., dronePrefabs: [drones/drone]}]
          - from: goals/lanes
            position: [0, 0, 3.2]
            components:
              - GoalController:
                  goalStages:
                    - upperGoalInfos: [{colorType: Purple}]
                      lowerGoalInfos: [{colorType: Yellow}]
          - {from: goals/dock, position: [0, 0, -0.6], components: [Dock: {goalController: Lanes}]})");
    // Both components are looked up from the camera's parent, since the spawned object is not kept
    // in a variable.
    const Ref<GoalController> lanes =
        Camera::Main()->GetObject()->Parent()->GetComponentInChildren<GoalController>();
    const Ref<Dock> dock = Camera::Main()->GetObject()->Parent()->GetComponentInChildren<Dock>();
    lanes->Init();
    dock->Init();
    // The dock starts with six slots, so two extra ones give eight.
    dock->PowerUp_ExtraSlot();
    dock->PowerUp_ExtraSlot();
    game.Wait(1.1f);

    const auto looks = Content::Load<GoalDictSO>("looks/all");
    const auto loaded = [&](ColorType color, Vector3 at) {
        const Ref<Drone> drone = DronePooling::Instance()->Get(DroneType::NORMAL);
        drone->GetTransform()->SetPosition(at);
        // Pooled objects may come back with another scale, as a drone that flew away has scale 0,
        // so it is set for the drone and the box.
        drone->GetTransform()->SetLocalScale(Vector3(1));
        const Ref<Box> box = BoxPooling::Instance()->Get(BoxType::NORMAL);
        box->SetColor((*looks)[color]);
        box->GetTransform()->SetParent(drone->GetTransform(), Keep::LocalPlacement);
        box->GetTransform()->SetLocalPosition(Vector3(0, -0.55f, 0));
        box->GetTransform()->SetLocalScale(Vector3(1));
        drone->SetHoldingBox(box);
        return drone;
    };
    // None of these colours matches the Purple or Yellow truck, so all seven drones park and one
    // bay stays free.
    const ColorType arrivals[] = {ColorType::Cyan, ColorType::Red,   ColorType::Blue, ColorType::Red,
                                  ColorType::Pink, ColorType::Green, ColorType::Blue};
    std::vector<Ref<Drone>> drones;
    drones.reserve(std::size(arrivals));
    for (size_t i = 0; i < std::size(arrivals); ++i) {
        // The drones start one unit apart, from x = -3 for the first to x = 3 for the seventh.
        drones.push_back(loaded(arrivals[i], Vector3(static_cast<float>(i) - 3, 0.5f, -4)));
    }
    dock->AddDroneToDock(drones);
    game.Wait(1.5f);
    // Purple matches the upper truck, so this drone takes no bay. The short wait that follows
    // leaves it in flight for the picture.
    dock->AddDroneToDock({loaded(ColorType::Purple, Vector3(1, 0.5f, -4))});
    game.Wait(0.55f);

    Rendering::SetEnabled(true);
    const Bitmap picture = game.Look();
    // The statistics are read after Look so that they belong to this picture.
    const RenderStats stats = Rendering::LastStats();
    EXPECT_LE(stats.drawCalls, 30) << stats.drawCalls;
    EXPECT_EQ(dock->Slots().size(), 8);
    // An empty bay shows its pale pad, in the shade of its rim.
    const Vector3 lastBay = dock->Slots().back()->Position() + Vector3(0, 0.13f, 0);
    // The spot is projected through the camera, so the check follows the bay if the layout or the
    // view changes.
    EXPECT_TRUE(Shows(picture, Vector2Int(Camera::Main()->WorldToScreenPoint(lastBay)), "#9CAFC7", 24));
}
