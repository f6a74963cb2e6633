/*
 * Checks how labels measure, wrap, align, shrink and draw their text. Each test spawns labels from
 * YAML in a test game and reads back the preferred size, the layout's pens or the mesh. Most
 * expectations are worked out from other measured widths or from the font's constants at size 40,
 * so they don't depend on the widths of particular letters. The last tests cover pictures,
 * switched-off tags and hostile input.
 */
#include "engine/text/Text.h"

#include <limits>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/content/Instantiate.h"
#include "engine/text/RichText.h"
#include "support/LogWatch.h"
#include "support/TestGame.h"

using namespace Engine;

namespace {

// Height of a single line at font size 40, the size that Label gives its components.
constexpr float lineHeight = 40 * (Font::ascent + Font::descent);

class TextTest : public testing::Test {
protected:
    // The extra fields go inside the component's YAML braces after fontSize, so they must be
    // written as "key: value" pairs. The text is set afterwards through SetText and therefore
    // needs no YAML quoting.
    Ref<RichText> Label(const std::string& text, Vector2 size = {400, 400}, const std::string& fields = "") {
        const auto label = game.Spawn<RichText>(
            fmt::format("{{rect: {{size: [{}, {}]}}, components: [RichText: {{fontSize: 40, {}}}]}}", size.x,
                        size.y, fields));
        label->SetText(text);
        return label;
    }

    float Width(const std::string& text, const std::string& fields = "") {
        return Label(text, {400, 400}, fields)->PreferredWidth();
    }

    /// The text with a bar wherever a new line begins.
    static std::string Lines(Ref<RichText> label) {
        const std::vector<Vector2>& pens = label->GetLayout().pens;
        std::string lines;
        for (size_t i = 0; i < label->GetText().size(); ++i) {
            // Pens are in coordinates where y grows upwards, so a pen lower than the one before it
            // marks a new line. The first character has no predecessor and never gets a bar.
            lines += i > 0 && pens[i].y < pens[i - 1].y ? "|" : "";
            lines += label->GetText()[i];
        }
        return lines;
    }

    TestGame game;
};

TEST_F(TextTest, KernsAndSpacesLettersAndLines) {
    EXPECT_LT(Width("AV"), Width("A") + Width("V") - 1);
    EXPECT_LT(Width("To"), Width("T") + Width("o") - 1);
    EXPECT_NEAR(Width("HH"), 2 * Width("H"), 0.01);
    // Spacing is a fraction of the font size and falls between letters: 0.1 * 40 = 4 for each of
    // two gaps makes 8.
    EXPECT_NEAR(Width("HHH", "letterSpacing: 0.1"), Width("HHH") + 8, 0.01);
    EXPECT_NEAR(Width("<size=20>HH"), Width("H"), 0.01);
    // The second line lies two line heights below the first, which with the first line's own
    // height makes three.
    EXPECT_NEAR(Label("a\nb", {400, 400}, "lineSpacing: 2")->PreferredHeight(), 3 * lineHeight, 0.01);
    EXPECT_NEAR(Label("a<voffset=10>b")->PreferredHeight(), lineHeight + 10, 0.01);
}

TEST_F(TextTest, WrapsAtSpacesAndHyphensAndSplitsAWordOnlyToMakeItFit) {
    // Just wide enough for five letters; the extra unit keeps rounding from breaking a line that
    // should fit.
    const float width = Width("HHHHH") + 1;
    // The number of lines sets the height of the box, and that decides whether a long word is
    // split. Seven letters split into 5 and 2 when two lines fit, but stay whole and overflow when
    // there is room for one.
    const struct {
        const char* text;
        float lines;
        const char* expected;
        bool overflows;
    } cases[] = {
        {"HH HH HHHHH   H", 9, "HH HH |HHHHH   |H", false},
        {"HHH-HHH", 9, "HHH-|HHH", false},
        {"HHH -HHH", 9, "HHH |-HHH", false},
        {"H\n\nH", 9, "H\n|\n|H", false},
        {"HHHHHHH", 2, "HHHHH|HH", false},
        {"HHHHHHH", 1, "HHHHHHH", true},
        {"HHH HHH", 1, "HHH |HHH", true},
    };
    for (const auto& [text, lines, expected, overflows] : cases) {
        const auto label = Label(text, {width, lines * lineHeight});
        EXPECT_EQ(Lines(label), expected);
        EXPECT_EQ(label->Overflows(), overflows) << text;
    }
    EXPECT_EQ(Lines(Label("HHH HHH", {width, 400}, "wrap: false")), "HHH HHH");
}

TEST_F(TextTest, AlignsEachLineWithoutItsTrailingSpaces) {
    const float width = Width("H");
    // Pens are measured from the middle of the 400 x 400 box, so its edges lie at -200 and 200.
    // The expected x uses the width of "H" alone, which fails if the two trailing spaces are
    // counted. Centred text has its baseline half a capital's height below the middle: 40 / 2 = 20
    // times capHeight.
    const struct {
        const char* alignment;
        Vector2 pen;
    } cases[] = {
        {"TopLeft", {-200, 200 - 40 * Font::ascent}},
        {"Center", {-width / 2, -20 * Font::capHeight}},
        {"BottomRight", {200 - width, -200 + 40 * Font::descent}},
    };
    for (const auto& [alignment, pen] : cases) {
        const auto label = Label("H  ", {400, 400}, fmt::format("alignment: {}", alignment));
        EXPECT_LT(glm::distance(label->GetLayout().pens[0], pen), 0.01) << alignment;
    }
}

TEST_F(TextTest, ShrinksNoMoreThanItMustAndNotBelowItsMinimum) {
    const float width = Width("Leaderboard");
    // At three quarters of the needed width the size must fall to 40 * 0.75 = 30. The box is tall
    // enough that the width alone decides.
    const auto label = Label("Leaderboard", {width * 0.75f, 400}, "shrinkToFit: true, minFontSize: 20");
    EXPECT_NEAR(label->ShownFontSize(), 30, 0.1);
    EXPECT_EQ(label->GetLayout().lineCount, 1);
    EXPECT_FALSE(label->Overflows());

    // Fitting this width would take a size of 16, so shrinking stops at the minimum of 20 and the
    // text overflows.
    label->GetRectTransform()->SetSizeDelta({width * 0.4f, 30});
    EXPECT_EQ(label->ShownFontSize(), 20);
    EXPECT_TRUE(label->Overflows());

    // The size is worked out afresh from fontSize, so a box that grows again restores the full 40.
    label->GetRectTransform()->SetSizeDelta({width, lineHeight});
    EXPECT_EQ(label->ShownFontSize(), 40);
}

TEST_F(TextTest, DrawsShadowsThenOutlinesThenLettersAndFollowsItsText) {
    const auto label =
        Label("a b", {400, 400}, "outline: '#FF0000', shadow: {color: '#0000FF', offset: [0, -0.1]}");
    const CanvasMesh& mesh = label->GetMesh();
    ASSERT_EQ(mesh.Runs().size(), 3u);
    const CanvasMesh::Run shadow = mesh.Runs()[0], outline = mesh.Runs()[1], letters = mesh.Runs()[2];
    EXPECT_EQ(outline.brush.color, (Color{1, 0, 0, 1}));
    EXPECT_LT(outline.brush.edge, letters.brush.edge);
    EXPECT_TRUE(letters.brush.takesColor && !outline.brush.takesColor);
    // The shadow's offset is a fraction of the font size: -0.1 * 40 puts it 4 units below the
    // outline.
    EXPECT_NEAR(
        mesh.Vertices()[outline.firstVertex].position.y - mesh.Vertices()[shadow.firstVertex].position.y, 4,
        0.01);

    label->SetText("abc");
    // Three letters in three layers, with four vertices to a square, make 36.
    EXPECT_EQ(label->GetMesh().Vertices().size(), 3 * 3 * 4u);
    EXPECT_EQ(Instantiate(label)->GetMesh().Vertices().size(), 3 * 3 * 4u);
}

TEST_F(TextTest, TakesPicturesFromTheDefaultSetAndWarnsOfMissingOnes) {
    game.Write("art/wide.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='10'/>");
    game.Write("resources/TextSprites.yaml", R"(
        SpriteSet:
          sprites:
            - {name: coin, sprite: art/wide.svg}
            - {name: gem, sprite: art/wide.svg, height: 0.5}
    )");

    // The picture is twice as wide as it is high. Its height is the set's height times the current
    // text size: 40 gives 80 x 40, a height of 0.5 gives 40 x 20, and a size tag of 10 gives 20 x
    // 10.
    const struct {
        const char* text;
        Vector2 size;
    } cases[] = {
        {"<sprite=0>", {80, 40}},
        {"<sprite name=gem>", {40, 20}},
        {"<size=10><sprite name=coin>", {20, 10}},
    };
    for (const auto& [text, size] : cases) {
        EXPECT_LT(glm::distance(Label(text)->GetMesh().GetBounds().Size(), size), 0.01) << text;
    }

    // Index 2 is past the end of the two sprites and "medal" is not among them; neither may take
    // up width.
    EXPECT_EQ(Width("1<sprite=2><sprite name=medal>"), Width("1"));
    EXPECT_TRUE(LogWatch::Take(LogKind::Warning, "medal"));
}

TEST_F(TextTest, ShowsTagsAsTypedWhenTheyAreOff) {
    const auto label = Label("<size=9>A");
    EXPECT_EQ(label->ShownText(), "A");
    label->SetParsesTags(false);
    // With tags off, all nine typed characters become squares.
    EXPECT_EQ(label->GetMesh().Vertices().size(), 9 * 4u);
    EXPECT_EQ(game.Spawn<Text>("{rect: center, components: [Text: <size=9>A]}")->ShownText(), "<size=9>A");
}

TEST_F(TextTest, DrawsOtherAlphabetsAndSurvivesAnything) {
    const Glyph missing = Font::Default()->GlyphOf(0x10FFFF);
    EXPECT_NE(Font::Default()->GlyphOf(U'Ж'), missing);
    // The unknown code point and the malformed byte each still draw a square of their own.
    EXPECT_EQ(Label("Ж\U0010FFFF\xFF")->GetMesh().Vertices().size(), 3 * 4u);

    for (const float size : {0.0f, -5.0f, 1e30f, std::numeric_limits<float>::quiet_NaN()}) {
        for (const char* text : {"", "\n", " \t\r", "<size=-999>a b", "\u0301a\u200D"}) {
            const auto label = Label(text, {0, -10}, "shrinkToFit: true");
            label->SetFontSize(size);
            label->GetMesh();
            // There is one pen more than there are items, even for empty text or a useless font
            // size.
            EXPECT_EQ(label->GetLayout().pens.size(), ParseRichText(text).size() + 1);
        }
    }
}

}  // namespace
