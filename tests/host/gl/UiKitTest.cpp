/*
 * Puts one screen together from the interface templates and checks it as drawn: button colours,
 * the movement of a pressed button, switches changing colour, and the sizes of texts and tap
 * targets. The fixture spawns the screen and draws it once before each test. The tests then find
 * objects by the end of their path, turn them into screen rectangles and look at pixels placed
 * relative to those. After input they wait for the animation and take a new picture, as a picture
 * already taken does not change.
 */
#include <fmt/format.h>

#include "core/RegisterTypes.h"
#include "engine/scene/RectTransform.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/controls/Toggle.h"
#include "presentation/RegisterTypes.h"
#include "shell/RegisterTypes.h"
#include "support/DrawnGame.h"

using namespace Engine;

namespace {

/// Every piece of the kit as a screen would use it: balances over a popup with cards, switches, a bar and
/// the three kinds of button. The screen is the reference size, so a canvas unit is a pixel.
constexpr std::string_view kitScreen = R"(
    children:
      - name: Camera
        components: [Camera: {main: true, clearColor: "#1D3F9E"}]
      - name: Kit
        rect: stretch
        components: [Canvas: {space: Camera, camera: Camera}, CanvasScaler, GraphicRaycaster]
        children:
          - {name: Shade, from: ui/dimmer}
          - {name: Coins, from: ui/currency-pill, rect: {anchor: top-left, position: [80, -60]},
             overrides: {Label: {components: [RichText: "12,450"]}}}
          - name: Gems
            from: ui/currency-pill
            rect: {anchor: top-right, position: [-90, -60]}
            overrides:
              Icon: {components: [Image: {sprite: art/currencies/gem.svg}]}
              Label: {components: [RichText: "85"]}
          - name: Popup
            from: ui/panel
            rect: {position: [0, -40], size: [920, 1320]}
            overrides:
              Title/Label: {components: [RichText: Rewards]}
              Content:
                children:
                  - {name: Words, from: ui/body-text, rect: {anchor: top, size: [760, 130]},
                     components: [RichText: "Well done! Here is what you won today."]}
                  - name: Cards
                    rect: {anchor: top, position: [0, -150], size: [808, 300]}
                    children:
                      - {name: Gold, from: ui/card, rect: {position: [-270, 0], size: [240, 300]},
                         overrides: {Icon: {components: [Image: {sprite: art/currencies/coin.svg}]},
                                     Label: {components: [RichText: "x500"]}}}
                      - name: Jewels
                        from: ui/card
                        rect: {size: [240, 300]}
                        overrides: {Label: {components: [RichText: "x20"]}}
                        children: [{name: New, from: ui/badge, rect: {anchor: top-right, position: [24, 24]},
                                    overrides: {Label: {components: [RichText: "3"]}}}]
                      - {name: Medals, from: ui/card, rect: {position: [270, 0], size: [240, 300]},
                         overrides: {Icon: {components: [Image: {sprite: art/currencies/medal.svg}]},
                                     Label: {components: [RichText: "x1"]}}}
                  - {name: Music, from: ui/toggle, rect: {position: [-150, 20]}, components: [Toggle: {isOn: true}]}
                  - {name: Effects, from: ui/toggle, rect: {position: [150, 20]}}
                  - name: Progress
                    from: ui/progress-bar
                    rect: {position: [0, -110], size: [720, 80]}
                    overrides:
                      Fill: {components: [Image: {fillAmount: 0.6}]}
                      Label: {components: [RichText: 6/10]}
                  - {name: Later, from: ui/secondary-button, rect: {position: [-205, -270], size: [370, 156]},
                     overrides: {Label: {components: [RichText: Later]}}}
                  - {name: Double, from: ui/cost-button, rect: {position: [205, -270], size: [370, 164]},
                     overrides: {Icon: {components: [Image: {sprite: art/icons/ad.svg}]},
                                 Label: {components: [RichText: Double]}}}
                  - {name: Claim, from: ui/primary-button, rect: {position: [0, -470], size: [560, 172]},
                     overrides: {Label: {components: [RichText: Continue playing]}}})";

class UiKit : public testing::Test {
protected:
    // The member game is declared before kit, so it is ready when the screen is spawned through
    // it; swapping the two declarations would break this. The picture is thrown away: the drawing
    // itself is wanted, so that a frame has passed before a test measures anything.
    UiKit() : kit(game.Spawn(kitScreen)) { game.Look(); }

    /// The object whose path ends as given.
    Ref<RectTransform> Find(std::string_view path) const {
        // The path is tried from each rectangle under the kit in turn, so "Claim/Face" is found
        // although Claim lies deep inside the popup. The first match wins: a name that occurs
        // twice, such as Label or Plus, needs its parent in the path to be told apart.
        for (const Ref<RectTransform> above : kit->GetComponentsInChildren<RectTransform>()) {
            if (const Ref<SceneObject> found = above->GetObject()->Find(path)) {
                return found->GetRectTransform();
            }
        }
        // This marks the test as failed without stopping it, so the caller goes on with a null
        // reference.
        ADD_FAILURE() << "no " << path;
        return nullptr;
    }

    Rect OnScreen(std::string_view path) const { return ScreenSpace::RectOf(Find(path)); }

    /// The first row, going down the column from just above the rectangle, that shows the kit's dark outline.
    int TopEdge(const Bitmap& picture, const Rect& rect, int column) const {
        // Rows count upwards, so the scan starts 20 above the rectangle and goes down, leaving out
        // its lowest row. The margin lets it meet an outline that lies slightly outside the
        // rectangle.
        for (int y = static_cast<int>(rect.max.y) + 20; y > static_cast<int>(rect.min.y); --y) {
            if (Shows(picture, {column, y}, "#1B2A5E", 24)) {
                return y;
            }
        }
        // As in Find, the test fails but runs on, here with row 0 as the answer.
        ADD_FAILURE() << "no outline in column " << column;
        return 0;
    }

    /// The kit's buttons carry the shell's click sound and the presentation kit's press response.
    static void RegisterKit(TypeRegistry& types) {
        // The template types come from three modules, and the game is given this function when it
        // is constructed, before the screen that needs them is spawned.
        Core::RegisterTypes(types);
        Shell::RegisterTypes(types);
        Presentation::RegisterTypes(types);
    }

    DrawnGame game{{1080, 1920}, RegisterKit};
    Ref<SceneObject> kit;
};

TEST_F(UiKit, ButtonsShowTheirColoursAndTheirLips) {
    const Bitmap picture = game.Look();
    const struct {
        std::string_view button;
        std::string_view face;
        std::string_view lip;
    } cases[] = {
        {"Claim", "#5CCA4C", "#23833A"},      {"Later", "#488FF1", "#1D4BB0"},
        {"Double", "#FFA531", "#C4560C"},     {"Popup/CloseButton", "#F35D50", "#A82A24"},
        {"Coins/Plus", "#5CCA4C", "#23833A"},
    };
    for (const auto& [button, face, lip] : cases) {
        // The face is a child of the button, and its rectangle ends where the lip begins. The
        // face's colour is read at middle height, 10 pixels in from the right edge, and the lip's
        // 6 pixels below the bottom edge, at the middle of the width.
        const Rect shown = OnScreen(fmt::format("{}/Face", button));
        const int column = static_cast<int>(shown.max.x) - 10;
        // The face's gradient runs from light to dark, so its middle is compared loosely.
        EXPECT_TRUE(Shows(picture, {column, static_cast<int>(shown.Center().y)}, face, 40)) << button;
        // The lip shows as a darker band under the face.
        EXPECT_TRUE(
            Shows(picture, {static_cast<int>(shown.Center().x), static_cast<int>(shown.min.y) - 6}, lip, 8))
            << button;
    }
}

TEST_F(UiKit, APressedFaceSinksOntoItsLipAndComesBack) {
    // The rectangle is taken once, at rest, and used for all three scans, so the rows found can be
    // compared. The scan still meets the pressed edge, as that only moves further down the same
    // column.
    const Rect face = OnScreen("Claim/Face");
    // The button is 560 wide and loses 14 on each side when it shrinks to 95 %, so a column 120 in
    // from the left still crosses the face while it is pressed.
    const int column = static_cast<int>(face.min.x) + 120;
    const int resting = TopEdge(game.Look(), face, column);

    // Held down, the face sinks by 12 onto its lip, and the whole button, 172 high, shrinks to 95 % about its
    // middle: the face's top comes down by 12 x 0.95 + 86 x 0.05.
    game.Press(OnScreen("Claim").Center());
    game.Wait(0.1f);
    const Bitmap pressed = game.Look();
    // The sum is 11.4 + 4.3 = 15.7, rounded to 16; the tolerance of 1 takes up the rounding to
    // whole rows.
    EXPECT_NEAR(TopEdge(pressed, face, column), resting - 16, 1);
    // Pressed, the face covers the lip's band but for its outline.
    EXPECT_FALSE(
        Shows(pressed, {static_cast<int>(face.Center().x), static_cast<int>(face.min.y) - 6}, "#23833A", 8));

    game.Release();
    game.Wait(0.1f);
    // No tolerance here: once released, the edge has to be back on the very row where it was.
    EXPECT_EQ(TopEdge(game.Look(), face, column), resting);
}

TEST_F(UiKit, ASwitchShowsGreenWhileOnAndGreyWhileOff) {
    // Despite its name this gives a point, not a colour: the middle of the track's width, 14
    // pixels above its lower edge. The rectangle is that of the Off side even while the switch is
    // on, so both states are read at the same spot.
    const auto trackColour = [&](std::string_view toggle) {
        const Rect track = OnScreen(fmt::format("{}/Off/Track", toggle));
        return Vector2Int(static_cast<int>(track.Center().x), static_cast<int>(track.min.y) + 14);
    };
    Bitmap picture = game.Look();
    EXPECT_TRUE(Shows(picture, trackColour("Music"), "#5CD04A", 6));
    EXPECT_TRUE(Shows(picture, trackColour("Effects"), "#A9B6D3", 6));

    // Music starts on and Effects off, so one tap on each tests both directions at once, and the
    // expected colours simply change places.
    game.Tap(OnScreen("Music").Center());
    game.Tap(OnScreen("Effects").Center());
    game.Wait(0.2f);
    picture = game.Look();
    EXPECT_FALSE(Find("Music")->GetComponent<Toggle>()->IsOn());
    EXPECT_TRUE(Shows(picture, trackColour("Music"), "#A9B6D3", 6));
    EXPECT_TRUE(Shows(picture, trackColour("Effects"), "#5CD04A", 6));
}

TEST_F(UiKit, KeepsTextLargeAndInsideAndTargetsLargeEnoughToTap) {
    // The switches' hidden sides too.
    const auto texts = kit->GetComponentsInChildren<TextGraphic>(Search::IncludeInactive);
    // Without this the loop would pass on an empty list and prove nothing.
    ASSERT_FALSE(texts.empty());
    for (const Ref<TextGraphic> text : texts) {
        // Texts are mostly called Label, so the parent's name is what tells them apart in a
        // failure message.
        const std::string path = text->GetObject()->Parent()->Name();
        EXPECT_FALSE(text->Overflows()) << path << ": " << text->GetText();
        EXPECT_GE(text->ShownFontSize(), 34) << path << ": " << text->GetText();
    }

    const auto controls = kit->GetComponentsInChildren<Selectable>();
    // The eight are the two switches, the Later, Double and Claim buttons, the popup's close
    // button and the Plus on each of the two pills. A control added to the screen or to one of its
    // templates changes this number.
    EXPECT_EQ(controls.size(), 8);
    for (const Ref<Selectable> control : controls) {
        // The shorter side decides: the Double button, 370 x 164, counts as 164.
        const Vector2 size = control->GetRectTransform()->GetRect().Size();
        EXPECT_GE(std::min(size.x, size.y), 132) << control->GetObject()->Name();
    }
}

}  // namespace
