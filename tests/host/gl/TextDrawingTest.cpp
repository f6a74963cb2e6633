/*
 * Draws one label on a canvas that fills the screen and reads the picture back, to check where
 * outline and shadow lie around a letter and how much light small text gives as it moves by
 * fractions of a pixel. Both tests spawn their label through the fixture, which pastes the given
 * fields into the scene text.
 */
#include <fmt/format.h>

#include "engine/scene/RectTransform.h"
#include "engine/text/RichText.h"
#include "support/DrawnGame.h"

using namespace Engine;

namespace {

/// A canvas unit is a pixel, and the canvas's centre is pixel (270, 480).
class TextDrawing : public testing::Test {
protected:
    Ref<RichText> Show(std::string_view fields) {
        return game.Spawn<RichText>(
            fmt::format("{{rect: stretch, components: [Canvas], children: [{{name: Label, rect: stretch, "
                        "components: [RichText: {{{}}}]}}]}}",
                        fields));
    }

    DrawnGame game;
};

/// How many pixels' worth of one channel the picture holds.
float Ink(const Bitmap& picture, float Color::* channel) {
    float sum = 0;
    for (int y = 0; y < picture.size.y; ++y) {
        for (int x = 0; x < picture.size.x; ++x) {
            sum += picture.At({x, y}).*channel;
        }
    }
    return sum;
}

TEST_F(TextDrawing, AnOutlineSurroundsTheLetterAndTheShadowFallsBelowIt) {
    Show(
        "text: I, fontSize: 200, color: '#00FF00', outline: {color: '#FF0000', width: 0.15}, "
        "shadow: {color: '#0000FF', offset: [0, -0.1]}");
    const Bitmap picture = game.Look();

    // The letter reaches 74 pixels up and down, and 16 to either side.
    const struct {
        Vector2Int offset;
        std::string_view color;
    } cases[] = {
        {{0, 0}, "#00FF00"},   {{22, 0}, "#FF0000"},  {{-42, 0}, "#FF0000"}, {{50, 0}, "#000000"},
        {{0, 100}, "#FF0000"}, {{0, 108}, "#000000"}, {{38, 96}, "#000000"}, {{0, -115}, "#0000FF"},
    };
    // The outline is 0.15 x 200 = 30 pixels wide, so it ends 46 to the side and 104 up. Point (38,
    // 96) is 22 past the letter's corner both ways, 31 in a straight line, and is black only if
    // the outline's corner is round. The shadow lies 20 lower and reaches 124 down.
    for (const auto& [offset, color] : cases) {
        EXPECT_TRUE(Shows(picture, Vector2Int(270, 480) + offset, color));
    }
}

TEST_F(TextDrawing, SmallTextKeepsItsWeightWhereverItFallsOnThePixels) {
    const auto label = Show("text: Illumination, fontSize: 64");
    const float fullSize = Ink(game.Look(), &Color::r);

    label->GetTransform()->SetLocalScale(Vector3(0.25f));
    for (const float shift : {0.0f, 0.3f, 0.6f, 1.0f}) {
        label->GetRectTransform()->SetAnchoredPosition(Vector2(shift));
        // A quarter of the size both ways leaves a sixteenth of the area, hence the factor of 16.
        EXPECT_NEAR(Ink(game.Look(), &Color::r) * 16 / fullSize, 1, 0.04) << shift;
    }
}

}  // namespace
