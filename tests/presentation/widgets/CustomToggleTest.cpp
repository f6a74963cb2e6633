/*
 * Checks a component that moves a toggle's handle and recolours its background when the toggle
 * changes, by a tap or from code. Switch builds the toggle in a chosen state, and Handle and
 * Background read back what it shows.
 */
#include "presentation/widgets/CustomToggle.h"

#include <gtest/gtest.h>

#include "presentation/CanvasGame.h"

using namespace Engine;

namespace {

// Hexadecimal 80 is 128 of 255, so grey can be compared for equality with the #808080 in the
// layout.
constexpr float half = 128 / 255.0f;
constexpr Color green{0, 1, 0, 1}, grey{half, half, half, 1}, authored{0, 0, 1, 1};

Ref<CustomToggle> Switch(CanvasGame& game, bool isOn) {
    return game.Show<CustomToggle>(std::string(R"(
        rect: {size: [200, 100]}
        components:
          - Toggle: {isOn: )") + (isOn ? "true" : "false") +
                                   R"(}
          - CustomToggle:
              uiHandleRectTransform: Handle
              background: .
              backgroundONColor: "#00FF00"
              backgroundOFFColor: "#808080"
          - Image: {color: "#0000FF"}
        children:
          - {name: Handle, rect: {position: [-50, 4], size: 90}, components: [Image: {raycastTarget: false}]})");
}

Vector2 Handle(Ref<CustomToggle> toggle) {
    return toggle->GetObject()->Find("Handle")->GetRectTransform()->AnchoredPosition();
}

Color Background(Ref<CustomToggle> toggle) {
    return toggle->GetComponent<Image>()->GetColor();
}

}  // namespace

TEST(CustomToggle, AToggleThatStartsOnShowsTheMirroredHandleAndTheOnColourAtOnce) {
    CanvasGame game;
    const auto on = Switch(game, true);
    // The mirror negates both coordinates: (-50, 4) becomes (50, -4).
    EXPECT_EQ(Handle(on), Vector2(50, -4));
    EXPECT_EQ(Background(on), green);

    const auto off = Switch(game, false);
    EXPECT_EQ(Handle(off), Vector2(-50, 4));
    EXPECT_EQ(Background(off), authored) << "nothing is switched until the toggle changes";
}

TEST(CustomToggle, FollowsEachSwitchBetweenTheAuthoredPlaceAndItsMirror) {
    CanvasGame game;
    const auto toggle = Switch(game, false);
    game.Tap(game.At(0, 0));
    EXPECT_EQ(Handle(toggle), Vector2(50, -4));
    EXPECT_EQ(Background(toggle), green);

    game.Tap(game.At(0, 0));
    EXPECT_EQ(Handle(toggle), Vector2(-50, 4));
    // The handle is back in its first place, but the background takes the off colour, not the
    // authored blue.
    EXPECT_EQ(Background(toggle), grey);

    toggle->GetComponent<Toggle>()->SetOn(true);
    EXPECT_EQ(Handle(toggle), Vector2(50, -4));
}
