/*
 * Renders one Image at a time on a canvas and checks the geometry that comes out: which point of
 * the texture lands at a screen point, and whether there is any geometry there. Show replaces the
 * canvas with a single image built from YAML fields, and UvAt searches the fresh draw list for the
 * triangle under a point. The remaining tests use the same route to check sizes, a sprite swap and
 * the end values of tweens. Since the image begins at the origin and is 200 by 200 unless a test
 * says otherwise, expected values can be worked out by hand.
 */
#include "CanvasFixture.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/layout/Layout.h"

using namespace Engine;

namespace {

class ImageTest : public CanvasFixture {
protected:
    ImageTest() {
        // The size matters to the expected values: a texture coordinate is a distance in the
        // sprite divided by 80 across or by 40 up.
        game.Write("art/wide.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="80" height="40"/>)");
        // The borders read left, bottom, right, top. In texture coordinates they end at 20/80 =
        // 0.25, 10/40 = 0.25, 72/80 = 0.9 and 36/40 = 0.9.
        game.Write("assets/framed.yaml", "Sprite: {file: art/wide.svg, border: [20, 10, 8, 4]}");
    }

    /// An image whose rectangle begins at the screen's origin.
    Ref<Image> Show(std::string_view fields, Vector2 size = {200, 200}) {
        // The previous canvas has to go first, or its image would still be in the draw list that
        // UvAt searches.
        DestroyNow(root);
        Overlay(fmt::format(
            "{{name: Image, rect: {{anchor: bottom-left, size: [{}, {}]}}, components: [Image: {}]}}", size.x,
            size.y, fields));
        return The<Image>("Image");
    }

    /// The point of the texture that is drawn at a screen point, if any is.
    static std::optional<Vector2> UvAt(Vector2 point) {
        // Indices are taken in threes, one triangle at a time, and the first triangle that holds
        // the point gives the answer.
        const CanvasDrawList list = Drawn();
        for (size_t i = 0; i < list.indices.size(); i += 3) {
            const auto corner = [&](int n) { return list.vertices.at(list.indices[i + n]); };
            // The two edges from corner 0 form a basis. Multiplying by its inverse tells how far
            // along each edge the point lies, and the same two weights then blend the texture
            // coordinates. A triangle with no area gives infinite or undefined weights, which fail
            // the test below.
            const glm::mat2 edges(Vector2(corner(1).position - corner(0).position),
                                  Vector2(corner(2).position - corner(0).position));
            const Vector2 along = glm::inverse(edges) * (point - Vector2(corner(0).position));
            // The small tolerance keeps a point on the seam between two triangles from being
            // missed by both through rounding.
            if (along.x > -1e-4f && along.y > -1e-4f && along.x + along.y < 1.0001f) {
                return corner(0).uv + (corner(1).uv - corner(0).uv) * along.x +
                       (corner(2).uv - corner(0).uv) * along.y;
            }
        }
        return std::nullopt;
    }
};

// With preserveAspect the 80 by 40 sprite becomes 200 by 100 and sits at the bottom of the square,
// so y = 75 shows 0.75 of its height and y = 105 is already above it.
TEST_F(ImageTest, ShowsTheRightPartOfItsSpriteAtEachPoint) {
    const std::optional<Vector2> nothing;
    // Borders keep their size on screen, multiplied by borderScale: at 2 the left one ends at x =
    // 40. At 50 they would need 1000 + 400 across in a width of 200, so both axes shrink by the
    // same 1/7. The left border is then about 142.9 wide and the bottom one 71.4 high, and {100,
    // 50} lies 0.7 of the way into each: 0.7 * 0.25 = 0.175.
    const struct {
        const char* fields;
        Vector2 point;
        std::optional<Vector2> uv;
    } cases[] = {
        {"art/wide.svg", {50, 150}, {{0.25f, 0.75f}}},
        {"{sprite: art/wide.svg, preserveAspect: true}", {50, 75}, {{0.25f, 0.75f}}},
        {"{sprite: art/wide.svg, preserveAspect: true}", {50, 105}, nothing},

        {"framed", {20, 10}, {{0.25f, 0.25f}}},
        {"framed", {192, 196}, {{0.9f, 0.9f}}},
        {"{sprite: framed, borderScale: 2}", {40, 192}, {{0.25f, 0.9f}}},
        {"{sprite: framed, borderScale: 0}", {20, 10}, {{0.1f, 0.05f}}},
        {"{sprite: framed, borderScale: 50}", {100, 50}, {{0.175f, 0.175f}}},

        {"{fill: FromLeft, fillAmount: 0.3}", {50, 100}, {{0.25f, 0.5f}}},
        {"{fill: FromLeft, fillAmount: 0.3}", {70, 100}, nothing},
        {"{fill: FromRight, fillAmount: 0.3}", {150, 100}, {{0.75f, 0.5f}}},
        {"{fill: FromRight, fillAmount: 0.3}", {130, 100}, nothing},
        {"{fill: FromBottom, fillAmount: 0.3}", {100, 50}, {{0.5f, 0.25f}}},
        {"{fill: FromBottom, fillAmount: 0.3}", {100, 70}, nothing},
        {"{fill: FromTop, fillAmount: 0.3}", {100, 150}, {{0.5f, 0.75f}}},
        {"{fill: FromTop, fillAmount: 0.3}", {100, 130}, nothing},
        {"{fillAmount: 0}", {100, 100}, {{0.5f, 0.5f}}},

        {"{fill: Clockwise, fillAmount: 0.125}", {180, 190}, {{0.9f, 0.95f}}},
        {"{fill: Clockwise, fillAmount: 0.125}", {190, 180}, nothing},
        {"{fill: Clockwise, fillAmount: 0.125}", {90, 180}, nothing},
        {"{fill: Clockwise, fillAmount: 0.5}", {110, 10}, {{0.55f, 0.05f}}},
        {"{fill: Clockwise, fillAmount: 0.5}", {90, 10}, nothing},
        {"{fill: Clockwise, fillAmount: 0.875}", {10, 180}, {{0.05f, 0.9f}}},
        {"{fill: Clockwise, fillAmount: 0.875}", {20, 190}, nothing},
        {"{fill: CounterClockwise, fillAmount: 0.25}", {10, 110}, {{0.05f, 0.55f}}},
        {"{fill: CounterClockwise, fillAmount: 0.25}", {110, 190}, nothing},

        // A sliced bar keeps its far end, until it is too short for both ends.
        {"{sprite: framed, fill: FromLeft, fillAmount: 0.5}", {92, 10}, {{0.9f, 0.25f}}},
        {"{sprite: framed, fill: FromLeft, fillAmount: 0.5}", {102, 10}, nothing},
        {"{sprite: framed, fill: FromLeft, fillAmount: 0.05}", {8, 10}, {{0.1f, 0.25f}}},
        {"{sprite: framed, fill: FromLeft, fillAmount: 0.05}", {12, 10}, nothing},
    };
    // Radial fills start at the top and turn about the centre. An amount of 0.125 is 45 degrees:
    // {180, 190} lies at about 42 degrees and is drawn, {190, 180} at about 48 and is not. A
    // sliced bar at 0.05 is 10 wide, less than its 28 of borders, so it is cut rather than
    // squeezed: x = 8 still shows 8/80 = 0.1.
    for (const auto& [fields, point, uv] : cases) {
        SCOPED_TRACE(fmt::format("{} at {}, {}", fields, point.x, point.y));
        Show(fields);

        const std::optional<Vector2> shown = UvAt(point);
        // Presence is compared separately, because the distance below treats a missing point as
        // the origin.
        EXPECT_EQ(shown.has_value(), uv.has_value());
        EXPECT_LT(glm::distance(shown.value_or(Vector2()), uv.value_or(Vector2())), 0.001f);
    }
}

TEST_F(ImageTest, DrawsNothingWhenEmptyOrInsideOut) {
    for (const char* fill : {"FromLeft", "FromTop", "Clockwise"}) {
        // NaN compares false with any number, so a plain range check can let it through. It must
        // not end up in vertex positions.
        Show(fmt::format("{{sprite: framed, fill: {}}}", fill))->SetFillAmount(std::nanf(""));
        EXPECT_TRUE(Drawn().vertices.empty()) << fill;
    }
    Show("framed", {-10, 50});
    EXPECT_TRUE(Drawn().vertices.empty());
}

TEST_F(ImageTest, TakesItsSizeAndTextureFromANewSprite) {
    const auto image = Show("framed");
    // A sliced sprite asks only for room for its borders, 20 + 8 = 28, and not for its full width
    // of 80.
    EXPECT_EQ(Layout::Measure(image->GetRectTransform(), Axis::Horizontal).preferred, 28);
    // Drawing once before the swap means the new sprite has to reach an image that has already
    // been drawn.
    Drawn();

    image->SetSprite(CreateAsset<Sprite>(CreateAsset<Texture>(Bitmap({30, 60}, TextureFormat::R8))));
    EXPECT_EQ(Drawn().batches.at(0).textures[0]->Size(), Vector2Int(30, 60));
    EXPECT_EQ(Layout::Measure(image->GetRectTransform(), Axis::Vertical).preferred, 60);
}

TEST_F(ImageTest, TweensReachTheDrawList) {
    const auto image = Show("{fill: FromLeft}");
    Drawn();
    Tweens::FillAmount(image, 0.25f, 0.1f);
    Tweens::Recolor(image, {0.2f, 0.4f, 0.6f, 1}, 0.1f);
    // This outlasts the recolouring, whose own alpha is 1, so the image must finish at an alpha of
    // 0.8.
    Tweens::Fade(image, 0.8f, 0.2f);
    Tweens::Fade(root->AddComponent<CanvasGroup>(), 0.5f, 0.1f);
    game.Wait(0.3f);

    // A quarter of the width of 200 is left, filled from the left edge.
    EXPECT_TRUE(IsNear(BoundsOf(Drawn()), {{0, 0}, {50, 200}}));
    // The group's alpha multiplies the image's: 0.8 * 0.5 = 0.4, which is 102 of 255. The colour
    // channels are not dimmed by it.
    EXPECT_EQ(Drawn().vertices.at(0).color, (std::array<uint8_t, 4>{51, 102, 153, 102}));
}

}  // namespace
