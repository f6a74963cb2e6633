/*
 * Checks that a camera's conversions between world and screen agree with its own matrices, and how
 * the view widens and the main camera is chosen. Expected values are worked out for a screen of
 * 540 by 960 unless a test sets another size.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "support/TestGame.h"

using namespace Engine;

namespace {

// One camera of each projection. The odd scales, one of them zero, must not affect what the camera
// sees.
constexpr std::string_view lenses[] = {
    "{position: [1, 20, -9], rotation: [65, 10, 0], scale: 3, components: [Camera: {orthographic: true}]}",
    "{position: [1, 20, -9], rotation: [65, 10, 0], scale: 0, components: [Camera: {fieldOfView: 40}]}",
};

TEST(Camera, ConversionsAndRaysAgreeWithWhatIsDrawn) {
    TestGame game;
    for (const std::string_view lens : lenses) {
        const Ref<Camera> camera = game.Spawn<Camera>(lens);
        const Vector3 point(2, 1, 3);
        const Vector3 onScreen = camera->WorldToScreenPoint(point);

        const Vector4 clip = camera->Projection() * camera->WorldToView() * Vector4(point, 1);
        // Dividing by w gives -1 to 1 across the screen, which is moved to 0 to 1 and then
        // stretched to pixels.
        const Vector2 drawnAt = (Vector2(clip) / clip.w + 1.0f) / 2.0f * Vector2(540, 960);
        EXPECT_LT(glm::distance(Vector2(onScreen), drawnAt), 0.01f) << lens;
        EXPECT_LT(glm::distance(camera->ScreenToWorldPoint(onScreen), point), 0.001f) << lens;

        const Ray ray = camera->ScreenPointToRay(onScreen);
        // The point must lie on the ray at its own distance from the origin.
        EXPECT_LT(glm::distance(ray.PointAt(glm::distance(ray.origin, point)), point), 0.001f) << lens;
    }
}

TEST(Camera, ZoomsOutToKeepItsMinimumWidth) {
    TestGame game;
    const auto camera = game.Spawn<Camera>(
        "components: [Camera: {orthographic: true, orthographicSize: 8, minimumWidth: 9}]");

    const struct {
        Vector2Int screen;
        // A size of 8 shows 16 units of height. At 540 by 1260 that would be under 7 wide, so the
        // height grows to 9 * 1260 / 540 = 21. The square screen already shows 16 across and is
        // left alone.
        Vector2 shown;
    } cases[] = {{{540, 960}, {9, 16}}, {{540, 1260}, {9, 21}}, {{960, 960}, {16, 16}}};
    for (const auto& [screen, shown] : cases) {
        Screen::SetSize(screen);
        const Vector2 corner = camera->ScreenToWorldPoint({screen, 0});
        EXPECT_LT(glm::distance(corner, shown / 2.0f), 0.001f) << screen.y;
    }
}

TEST(Camera, TheMainOneIsMarkedAndEnabled) {
    TestGame game;
    game.Spawn("components: [Camera]");
    EXPECT_FALSE(Camera::Main());

    const auto main = game.Spawn<Camera>("components: [Camera: {main: true}]");
    EXPECT_EQ(Camera::Main(), main);
    main->SetEnabled(false);
    EXPECT_FALSE(Camera::Main());
}

}  // namespace
