/*
 * Places a tip partly beyond the screen and checks where its pivot ends up, in screen pixels, for
 * different sets of clamped sides. Tip sets the position in canvas units and OnScreen converts it
 * back, so the cases also depend on the canvas scale of two units to a pixel. Each call to Tip
 * makes a canvas of its own, so the cases do not disturb each other.
 */
#include "presentation/animations/ScreenClampedUI.h"

#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/ScreenSpace.h"
#include "presentation/PresentationGame.h"

using namespace Engine;

namespace {

class ScreenClampedUITest : public testing::Test {
protected:
    /// A tip whose pivot stands at that place in canvas units from the middle, on a canvas of 1080 x 1920
    /// units, two to a pixel.
    Ref<RectTransform> Tip(Vector2 place, const std::string& flags) {
        const auto canvas = game.Spawn("{rect: stretch, components: [Canvas, CanvasScaler]}");
        const auto tip = game.Spawn(fmt::format(
            "{{rect: {{size: [200, 100], position: [{}, {}]}}, components: [ScreenClampedUI: {{{}}}]}}",
            place.x, place.y, flags));
        tip->SetParent(canvas, Keep::LocalPlacement);
        // The canvas takes its scale in the first frame's layout, after the tip's late update.
        game.Step(2);
        return tip->GetRectTransform();
    }

    // The local origin of a rect is its pivot, so the zero vector gives the pivot's screen point.
    static Vector2 OnScreen(Ref<RectTransform> tip) { return ScreenSpace::FromLocal(tip, Vector2(0)); }

    PresentationGame game;
};

}  // namespace

TEST_F(ScreenClampedUITest, HoldsThePivotWithinTheSidesSwitchedOn) {
    const Vector2 screen = Screen::Size();
    const Vector2 middle = screen / 2.0f;
    // On a screen of 540 x 960 pixels, 700 units are 350 pixels: the pivot would stand at 270 +
    // 350 = 620, and clampRight holds it at 540. The second case leaves the right side open, so it
    // stays at 620. A height of -1100 units gives 480 - 550 = -70, which the bottom side raises to
    // 0.
    const struct {
        Vector2 place;
        const char* flags;
        Vector2 expected;
    } cases[] = {
        {{700, 0}, "clampRight: true", {screen.x, middle.y}},
        {{700, 0}, "clampLeft: true, clampTop: true, clampBottom: true", {middle.x + 350, middle.y}},
        {{-700, 1100}, "clampLeft: true, clampTop: true", {0, screen.y}},
        {{-700, -1100}, "clampLeft: true, clampBottom: true", {0, 0}},
        {{100, -1100},
         "clampTop: true, clampBottom: true, clampLeft: true, clampRight: true",
         {middle.x + 50, 0}},
    };
    for (const auto& [place, flags, expected] : cases) {
        const auto tip = Tip(place, flags);
        EXPECT_NEAR(OnScreen(tip).x, expected.x, 0.01f) << flags;
        EXPECT_NEAR(OnScreen(tip).y, expected.y, 0.01f) << flags;
    }
}

TEST_F(ScreenClampedUITest, GoesBackToWhereItWokeEveryFrame) {
    // With no side switched on the tip stays beyond the screen's edge, so only the return to its
    // starting place is at work.
    const auto tip = Tip({700, 0}, "");
    EXPECT_EQ(tip->AnchoredPosition(), Vector2(700, 0));
    // A position written from outside lasts until the next frame, when the component puts back the
    // one it woke with.
    tip->SetAnchoredPosition({0, 0});
    game.Step();
    EXPECT_EQ(tip->AnchoredPosition(), Vector2(700, 0));
}
