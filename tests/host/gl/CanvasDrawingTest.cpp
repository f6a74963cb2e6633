/*
 * Draws small canvases and reads single pixels back from the picture to check masks, batching,
 * blending, sharpness, the shine and depth. Each test spawns its objects, mostly through Show,
 * takes a Bitmap with game.Look() and compares chosen pixels with Shows. Rows count upwards like
 * canvas units, so a position of [x, y] on the canvas is pixel (270 + x, 480 + y).
 */
#include <fmt/format.h>

#include "engine/render/Material.h"
#include "engine/render/Rendering.h"
#include "engine/render/Sprite.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "support/DrawnGame.h"

using namespace Engine;

namespace {

/// How many pixels of a row are neither black nor white.
int BlurOfRow(const Bitmap& picture, int row) {
    // Only red is read, which is enough for a picture in black and white. Values between 0.05 and
    // 0.95 count as blurred.
    int count = 0;
    for (int x = 0; x < picture.size.x; ++x) {
        count += std::abs(picture.At({x, row}).r - 0.5f) < 0.45f ? 1 : 0;
    }
    return count;
}

/// A canvas unit is a pixel, and the canvas's centre is pixel (270, 480).
class CanvasDrawing : public testing::Test {
protected:
    // The children are pasted right after "children:", so the text must begin with a line break.
    Ref<SceneObject> Show(std::string_view children) {
        return game.Spawn(fmt::format("rect: stretch\ncomponents: [Canvas]\nchildren:{}", children));
    }

    void WriteSvg(std::string_view name, std::string_view shapes) {
        game.Write(fmt::format("art/{}.svg", name),
                   fmt::format("<svg width='100' height='100'>{}</svg>", shapes));
    }

    DrawnGame game;
};

TEST_F(CanvasDrawing, MasksNestAndEndAndAClipCuts) {
    WriteSvg("disc", "<circle cx='50' cy='50' r='50' fill='#fff'/>");
    Show(R"(
        - name: Disc
          rect: {size: 200}
          components: [Image: {sprite: art/disc.svg}, Mask: {showGraphic: false}]
          children:
            - {name: Red, rect: {size: 400}, components: [Image: {color: "#FF0000"}]}
            - name: Band
              rect: {size: [400, 40]}
              components: [Image, Mask]
              children: [{name: Green, rect: {size: 400}, components: [Image: {color: "#00FF00"}]}]
            - {name: Blue, rect: {size: [10, 400]}, components: [Image: {color: "#0000FF"}]}
        - name: Window
          rect: {size: 40, position: [0, 300]}
          components: [RectMask]
          children: [{name: White, rect: {size: 400}, components: [Image]}])");

    // The disc has a radius of 100 around (270, 480). (360, 570) is inside its square but 127 from
    // the centre, so it stays black. (400, 480) is inside the band but outside the disc, so nested
    // masks must both hold. Blue at (270, 540) lies outside the band, whose mask must have ended,
    // while (270, 600) is still cut by the disc. The window spans 250 to 290 and 760 to 800, with
    // the upper ends excluded.
    const struct {
        Vector2Int pixel;
        std::string_view color;
    } cases[] = {
        {{300, 540}, "#FF0000"}, {{360, 570}, "#000000"}, {{350, 480}, "#00FF00"}, {{400, 480}, "#000000"},
        {{270, 480}, "#0000FF"}, {{270, 540}, "#0000FF"}, {{270, 600}, "#000000"}, {{289, 799}, "#FFFFFF"},
        {{290, 799}, "#000000"}, {{289, 800}, "#000000"},
    };
    const Bitmap picture = game.Look();
    for (const auto& [pixel, color] : cases) {
        EXPECT_TRUE(Shows(picture, pixel, color));
    }
}

TEST_F(CanvasDrawing, SevenPicturesShareACallAndOneCanBeGreyOrPartlyFilled) {
    std::string children;
    for (int i = 0; i < 7; ++i) {
        WriteSvg(std::to_string(i), fmt::format("<rect width='100' height='100' fill='#{}0FF00'/>", i));
        children += fmt::format(
            "\n- {{name: A, rect: {{size: 20, position: [{}, 0]}}, components: [Image: "
            "{{sprite: art/{}.svg}}]}}",
            i * 30, i);
    }
    const auto images = Show(children)->GetComponentsInChildren<Image>();
    const Bitmap picture = game.Look();
    // Seven different sprites must not split the batch.
    EXPECT_EQ(Rendering::LastStats().drawCalls, 1);
    for (int i = 0; i < 7; ++i) {
        EXPECT_TRUE(Shows(picture, {270 + i * 30, 480}, fmt::format("#{}0FF00", i)));
    }

    // The material must affect this image alone: its pure green turns into a grey of 150, while
    // the neighbour at 300 keeps its colour.
    images[0]->SetMaterial(game.Author<Material>("grey", "Material: {shader: UIGrey}"));
    Show(
        "\n- {name: Bar, rect: {position: [0, 200]}, components: [Image: {fill: FromLeft, fillAmount: "
        "0.25}]}");
    const Bitmap changed = game.Look();
    EXPECT_TRUE(Shows(changed, {270, 480}, "#969696"));
    EXPECT_TRUE(Shows(changed, {300, 480}, "#10FF00"));
    // The bar is 100 wide and starts at 220, so a quarter of it ends at 245, between these two
    // pixels.
    EXPECT_TRUE(Shows(changed, {244, 680}, "#FFFFFF"));
    EXPECT_TRUE(Shows(changed, {246, 680}, "#000000"));
}

TEST_F(CanvasDrawing, ATransparentEdgeHasNoDarkFringeAndAPatchShows) {
    // Just one of the four pixels is set. Enlarged to 100 by 100, each covers 50 by 50, and the
    // set one is at the lower left.
    Bitmap pixels({2, 2});
    pixels.Set({0, 0}, Color::White());
    const auto texture = CreateAsset<Texture>(pixels);
    const auto sprite = CreateAsset<Sprite>(texture);
    Show(R"(
        - {name: Paper, rect: stretch, components: [Image]}
        - {name: Picture, components: [Image]})")
        ->Find("Picture")
        ->GetComponent<Image>()
        ->SetSprite(sprite);
    // This point is on the border between the white pixel and an unset one. Over white paper, any
    // darkness mixed in from the unset side would show.
    EXPECT_TRUE(Shows(game.Look(), {270, 450}, "#FFFFFF"));

    Bitmap patch({1, 1});
    patch.Set({0, 0}, {1, 0, 0, 0.5f});
    // The texture has been drawn already, so the change has to reach the picture on screen. Half
    // transparent red over white gives #FF7F7F, and the pixel below it must stay clear.
    texture->SetPixels({1, 1}, patch);
    const Bitmap picture = game.Look();
    EXPECT_TRUE(Shows(picture, {310, 520}, "#FF7F7F"));
    EXPECT_TRUE(Shows(picture, {310, 440}, "#FFFFFF"));
}

TEST_F(CanvasDrawing, PicturesAndTextStaySharpWhenEnlarged) {
    WriteSvg("half", "<rect x='20' width='50' height='100' fill='#fff'/>");
    const Ref<SceneObject> canvas = Show(R"(
        - {name: Picture, rect: {size: 50}, components: [Image: {sprite: art/half.svg}]}
        - {name: Letter, rect: {size: 400, position: [0, 300]}, components: [Text: {text: I, fontSize: 300}]})");
    // Draws once at the small size first, so that a picture prepared for that size would show as
    // blur after the enlargement.
    game.Look();

    canvas->Find("Picture")->GetTransform()->SetLocalScale(Vector3(4));
    const Bitmap picture = game.Look();
    EXPECT_TRUE(Shows(picture, {270, 480}, "#FFFFFF"));
    // The white part has two upright edges, at 210 and 310 after scaling, and each may blend one
    // pixel. The same holds for the stem of the letter.
    EXPECT_LE(BlurOfRow(picture, 480), 2);
    EXPECT_TRUE(Shows(picture, {270, 780}, "#FFFFFF"));
    EXPECT_LE(BlurOfRow(picture, 780), 2);
}

TEST_F(CanvasDrawing, TheShineIsANarrowGleamThatTravels) {
    Show(R"(
        - {name: Bar, rect: {size: [400, 20]}, components: [Image: {material: {Material: {shader: UIShine, width: 400}}}]})");
    const auto gleamAfter = [this](float seconds) {
        game.Wait(seconds);
        const Bitmap picture = game.Look();
        EXPECT_LT(BlurOfRow(picture, 480), 100);
        int brightest = 0;
        for (int x = 0; x < picture.size.x; ++x) {
            // A strict comparison keeps the leftmost of equally bright pixels. With no gleam at
            // all the result would stay 0 and fail the check against 70, the left edge of the bar.
            brightest = picture.At({x, 480}).r > picture.At({brightest, 480}).r ? x : brightest;
        }
        return brightest;
    };

    const int first = gleamAfter(0.25f);
    EXPECT_GT(first, 70);
    // The second call waits another quarter of a second on the same running game, so the two
    // places are compared along one sweep.
    EXPECT_GT(gleamAfter(0.25f), first + 100);
}

TEST_F(CanvasDrawing, AWorldCanvasHidesBehindNearerObjects) {
    // Spawned without Show, which would put everything on a canvas of its own. The block spans x
    // from 0 to 2 and is nearer to the eye than the sign, so it covers the sign right of the
    // centre and leaves it visible on the left.
    game.Spawn(R"(
        children:
          - {name: Eye, position: [0, 0, -10], components: [Camera]}
          - name: Block
            position: [1, 0, -2]
            components: [MeshRenderer: {mesh: {Mesh: {parts: [{size: 2}]}}, material: {Material: {shader: Unlit}}}]
          - {name: Sign, rect: {size: 4}, components: [Canvas: {space: World}, Image: {color: "#FF0000"}]})");

    const Bitmap picture = game.Look();
    EXPECT_TRUE(Shows(picture, {240, 480}, "#FF0000"));
    EXPECT_TRUE(Shows(picture, {300, 480}, "#FFFFFF"));
}

}  // namespace
