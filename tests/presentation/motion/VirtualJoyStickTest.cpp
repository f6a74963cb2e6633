/*
 * Drives a virtual joystick with simulated presses and moves, then reads the result from the
 * shared data asset instead of from the component. The asset must be authored before the component
 * that names it is spawned. The press point and the current pointer give a raw drag, which is
 * divided by the drag size and, unless told otherwise, held to that reach. The last test follows
 * the same data into the two images that draw the stick.
 */
#include "presentation/motion/VirtualJoyStick.h"

#include <gtest/gtest.h>

#include "engine/content/Content.h"
#include "engine/scene/RectTransform.h"
#include "presentation/PresentationGame.h"
#include "presentation/motion/VirtualJoyStickVisual.h"

using namespace Engine;

namespace {

class VirtualJoyStickTest : public testing::Test {
protected:
    /// A stick under a name of its own, as an asset is loaded only once.
    Ref<VirtualJoyStickSharedData> Stick(const std::string& settings) {
        // Counting up before use makes the first name stick1, which the visual test relies on in
        // its YAML.
        const std::string name = fmt::format("stick{}", ++sticks);
        const auto data =
            game.Author<VirtualJoyStickSharedData>(name, "VirtualJoyStickSharedData: " + settings);
        // Doubled braces come out of fmt as single ones, giving {data: stick1}.
        game.Spawn(fmt::format("components: [VirtualJoyStick: {{data: {}}}]", name));
        return data;
    }

    int sticks = 0;

    PresentationGame game;
};

}  // namespace

TEST_F(VirtualJoyStickTest, ADragReadsInUnitsOfTheDragSizeAndIsHeldToItsReach) {
    // The pointer goes from x 100 to 500, a raw drag of 400. With the default size of 200 that
    // reads as 1, and the pointer is held at 100 + 200 = 300. Unclamped it reads 400 / 200 = 2.
    // With mouseDownFollow the press point trails to 300, leaving a raw drag of 200.
    const struct {
        const char* settings;
        Vector3 raw, normalized, clamped;
    } cases[] = {
        {"{}", {400, 0, 0}, {1, 0, 0}, {300, 100, 0}},
        {"{clamp: false}", {400, 0, 0}, {2, 0, 0}, {500, 100, 0}},
        {"{mouseDownFollow: true}", {200, 0, 0}, {1, 0, 0}, {500, 100, 0}},
        {"{dragSize: 800}", {400, 0, 0}, {0.5f, 0, 0}, {500, 100, 0}},
    };
    for (const auto& [settings, raw, normalized, clamped] : cases) {
        SCOPED_TRACE(settings);
        // Sticks of earlier rows stay spawned and get the same input, so each row reads its own
        // asset.
        const auto data = Stick(settings);
        game.Press({100, 100});
        EXPECT_TRUE(data->Dragging());
        EXPECT_EQ(data->MouseDown(), Vector3(100, 100, 0));
        EXPECT_EQ(data->NormalizedDrag(), Vector3()) << "no move yet";
        EXPECT_EQ(data->ClampedCurrentMouse(), data->CurrentMouse());

        game.MoveTo({500, 100});
        EXPECT_EQ(data->RawDragVector(), raw);
        EXPECT_EQ(data->NormalizedDrag(), normalized);
        EXPECT_EQ(data->ClampedCurrentMouse(), clamped);

        game.Release();
        EXPECT_FALSE(data->Dragging());
        EXPECT_EQ(data->RawDragVector(), Vector3());
        EXPECT_EQ(data->NormalizedDrag(), Vector3());
    }
}

TEST_F(VirtualJoyStickTest, SharedDataWithoutALiveSourceReadsAsAStickAtRest) {
    const auto data = game.Author<VirtualJoyStickSharedData>("stick", "VirtualJoyStickSharedData: {}");
    EXPECT_FALSE(data->Dragging());
    EXPECT_EQ(data->CurrentMouse(), Vector3());

    const auto stick = game.Spawn("components: [VirtualJoyStick: {data: stick}]");
    game.Press({100, 100});
    game.MoveTo({150, 100});
    EXPECT_EQ(data->NormalizedDrag(), Vector3(0.25f, 0, 0));
    // Destroyed with the press still held: the data must fall back to rest and not keep the last
    // drag.
    DestroyNow(stick);
    EXPECT_FALSE(data->Dragging());
    EXPECT_EQ(data->NormalizedDrag(), Vector3());
}

TEST_F(VirtualJoyStickTest, TheVisualShowsThePressAndTheHeldPointerOnlyWhileDragging) {
    Stick("{dragSize: 100}");
    const auto visual = game.Spawn<VirtualJoyStickVisual>(R"(
        rect: stretch
        components: [Canvas, VirtualJoyStickVisual: {data: stick1, mouseDownImage: Down, mouseCurrImage: Current}]
        children:
          - {name: Down, rect: {anchor: center}, components: [Image]}
          - {name: Current, rect: {anchor: center}, components: [Image]}
    )");
    const auto down = visual->GetObject()->Find("Down")->GetComponent<Image>();
    const auto current = visual->GetObject()->Find("Current")->GetComponent<Image>();
    // The YAML anchors the images to the center, yet after spawning the anchor is the corner, so
    // anchored positions count from there as pointer positions do.
    EXPECT_EQ(down->GetRectTransform()->AnchorMax(), Vector2(0, 0));
    game.Step();
    EXPECT_FALSE(down->IsEnabled());
    EXPECT_FALSE(current->IsEnabled());

    game.Press({100, 200});
    game.MoveTo({100, 500});
    EXPECT_TRUE(down->IsEnabled());
    EXPECT_TRUE(current->IsEnabled());
    // The pointer moves in screen units and the images in canvas units, hence the division. The
    // drag of 300 is held to 100, so the second image stops at y 300 and not at 500.
    const float scale = visual->GetComponent<Canvas>()->ScaleFactor();
    EXPECT_EQ(down->GetRectTransform()->AnchoredPosition(), Vector2(100, 200) / scale);
    EXPECT_EQ(current->GetRectTransform()->AnchoredPosition(), Vector2(100, 300) / scale);

    game.Release();
    game.Step();
    EXPECT_FALSE(down->IsEnabled());
}
