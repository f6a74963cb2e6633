/*
 * Renders a strip lofted along a spline and judges it by the colours of chosen pixels. An overhead
 * orthographic camera clears to blue and the strip is drawn unlit in red, so a pixel tells whether
 * the mesh covers that point. The first picture checks the straight strip, then the spline is bent
 * and a second picture shows whether the mesh went along.
 */
#include <gtest/gtest.h>

#include "core/RegisterTypes.h"
#include "engine/render/Camera.h"
#include "presentation/RegisterTypes.h"
#include "presentation/motion/BezierLoft.h"
#include "shell/RegisterTypes.h"
#include "support/DrawnGame.h"

using namespace Engine;
using namespace VantorGames;

namespace {

void RegisterAll(TypeRegistry& types) {
    Core::RegisterTypes(types);
    Shell::RegisterTypes(types);
    Presentation::RegisterTypes(types);
}

}  // namespace

TEST(BezierLoftLook, AStripLoftedAlongTheSplineShowsAndFollowsItAsItBends) {
    // Seen from above, a unit is ten pixels; the strip is two wide and runs eight along z.
    DrawnGame game({100, 100}, &RegisterAll);
    const auto loft = game.Spawn<BezierLoft>(R"(
        children:
          - name: Eye
            position: [0, 10, 0]
            rotation: [90, 0, 0]
            components:
              - Camera: {main: true, orthographic: true, nearPlane: 0, farPlane: 20, clearColor: "#2F6FE4"}
          - name: Road
            components:
              - Bezier:
                  controlPoints:
                    - {position: [0, 0, -4], outTangentHandle: [0, 0, -1]}
                    - {position: [0, 0, 4], inTangentHandle: [0, 0, 1]}
              - MeshRenderer: {material: {Material: {shader: Unlit, color: "#E8453C"}}}
              - BezierLoft: {profile: [[1, 0], [-1, 0]], subCount: 16, autoUpdate: true})");
    // Converts a world point to its pixel through the main camera, so the samples can be written
    // in the spline's own units.
    const auto pixelAt = [](Vector3 point) { return Vector2Int(Camera::Main()->WorldToScreenPoint(point)); };

    Bitmap picture = game.Look();
    // The road covers x from -1 to 1 and z from -4 to 4. These samples keep at least 0.2 units, or
    // two pixels, away from its edges.
    for (const Vector3& onRoad : {Vector3(0, 0, 0), Vector3(0.8f, 0, -3.5f), Vector3(-0.8f, 0, 3.5f)}) {
        EXPECT_TRUE(Shows(picture, pixelAt(onRoad), "#E8453C")) << onRoad.x << ", " << onRoad.z;
    }
    // The last of these is bare now and is where the road's end passes after the bend.
    for (const Vector3& beside : {Vector3(1.5f, 0, 0), Vector3(0, 0, 4.6f), Vector3(3, 0, 3.5f)}) {
        EXPECT_TRUE(Shows(picture, pixelAt(beside), "#2F6FE4")) << beside.x << ", " << beside.z;
    }

    // Its end swings over to the right, and the mesh follows in the next frame.
    std::vector<Bezier::Point> points = loft->GetComponent<Bezier>()->ControlPoints();
    points[1].position = Vector3(3, 0, 4);
    // Handles are positions in the same space as the points, not offsets from them, so they must
    // be shifted by the same 3 units. The twist handle stays one unit above the in handle, which
    // keeps the strip facing up.
    points[1].inTangentHandle = Vector3(3, 0, 1);
    points[1].inTangentTwistHandle = Vector3(3, 1, 1);
    loft->GetComponent<Bezier>()->SetControlPoints(points);
    picture = game.Look();
    EXPECT_TRUE(Shows(picture, pixelAt(Vector3(3, 0, 3.5f)), "#E8453C"));
    EXPECT_TRUE(Shows(picture, pixelAt(Vector3(-0.8f, 0, 3.5f)), "#2F6FE4"));
    EXPECT_TRUE(Shows(picture, pixelAt(Vector3(0, 0, -3.5f)), "#E8453C"));
}
