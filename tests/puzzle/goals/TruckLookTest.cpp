/*
 * Draws two lanes of three trucks on the stage and checks both what they cost and that the red
 * truck can be seen. The lanes are set up and given time to move, three boxes are put straight
 * into places, and only then is a picture taken. The triangle and draw call limits are read from
 * that same picture.
 */
#include <fmt/format.h>

#include "engine/content/Instantiate.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Transform.h"
#include "puzzle/PuzzleGame.h"
#include "puzzle/board/Box.h"
#include "puzzle/goals/GoalController.h"
#include "support/DrawnGame.h"

using namespace Engine;
using namespace Carrowind;

TEST(TruckLook, TwoLanesOfTrucksShowTheirColoursPlacesAndBubbleCheaply) {
    DrawnGame game{{540, 960}, PuzzleGame::RegisterAll};
    PuzzleGame::WriteStage(game);
    game.Spawn(R"(
        name: Playfield
        from: looks/stage
        overrides: {Camera: {position: [0, 17, -6]}})");
    const Ref<GoalController> lanes = game.Spawn<GoalController>(R"(
        from: goals/lanes
        position: [0, 0, 3]
        components:
          - GoalController:
              goalStages:
                - upperGoalInfos: [{colorType: Red}, {colorType: Yellow}, {colorType: Purple}]
                  lowerGoalInfos: [{colorType: Blue, fragileNeeded: 2}, {colorType: Green}, {colorType: Cyan}])");
    lanes->Init();
    game.Wait(1.1f);

    const auto looks = Content::Load<GoalDictSO>("looks/all");
    const auto plain = Content::Load<SceneObject>("boxes/box")->GetComponent<Box>();
    const auto fragile = Content::Load<SceneObject>("boxes/fragile")->GetComponent<Box>();
    const auto load = [&](Ref<Goal> goal, bool isFragile) {
        // Taken by reference, so that erasing the place below makes the next call fill the one
        // after it: the red truck's two boxes land in two places.
        auto& places = isFragile ? goal->CurrentFragileAnchorPoints() : goal->CurrentAnchorPoints();
        const Ref<Box> box =
            Instantiate(isFragile ? fragile : plain, {.parent = places.front()->GetObject()});
        // The box takes its look from the truck's colour, so the boxes cannot clash with the truck
        // they sit in.
        box->SetColor((*looks)[goal->ColorType()]);
        places.erase(places.begin());
    };
    const Ref<Goal> red = lanes->UpperGoals()[0];
    const Ref<Goal> blue = lanes->LowerGoals()[0];
    load(red, false);
    load(red, false);
    load(blue, true);
    // Placing the box by hand does not count it, so the bubble is told that one of the two fragile
    // boxes is still needed.
    blue->SetFragileNeeded_Visual(1);
    game.Wait(0.1f);

    Rendering::SetEnabled(true);
    const Bitmap picture = game.Look();
    const RenderStats stats = Rendering::LastStats();

    // A truck costs some eight hundred triangles, so that six of them, their road and their boxes leave the
    // board, the dock and the tray most of a level's 30,000.
    EXPECT_LE(stats.triangles, 6500) << stats.triangles;
    EXPECT_LE(stats.drawCalls, 20) << stats.drawCalls;
    const Vector3 redCab =
        Camera::Main()->WorldToScreenPoint(red->GetTransform()->Position() + Vector3(1.3f, 1.4f, 0));
    EXPECT_TRUE(Shows(picture, Vector2Int(redCab), "#E8453C", 60));
}
