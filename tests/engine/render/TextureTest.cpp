/*
 * Loads SVG, PNG and unreadable pictures and compares their sizes and pixels with known values.
 * The errors that loading logs are taken from LogWatch after each broken picture, so the next one
 * starts with none. Pixel coordinates count from the bottom row upwards.
 */
#include "engine/render/Texture.h"

#include <gmock/gmock.h>

#include "engine/render/PictureFiles.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureArray.h"
#include "support/LogWatch.h"
#include "support/TestGame.h"

using namespace Engine;

namespace {

constexpr Color red{1, 0, 0, 1};
constexpr Color blue{0, 0, 1, 1};

TEST(Texture, AnSvgHasItsOwnSizeAndFillsEveryRowAtAnyScale) {
    const std::string body =
        R"(><rect width="30" height="9" fill="#00f"/><rect width="30" height="3" fill="red"/></svg>)";
    // The root tag varies where its size is easy to misread: stroke-width ahead of width, a
    // viewBox with a comma and no width, percentages that leave the size to the viewBox, and px
    // units.
    const char* const openings[] = {
        R"(<svg stroke-width="5" width="30" height="9")",
        "<?xml version='1.0'?>\n<svg\n viewBox='0,0 30 9'",
        R"(<svg width="100%" height="100%" viewBox="0 0 30 9")",
        R"(<svg viewBox="0 0 30 9" width="30px" height="9px")",
    };

    TestGame game;
    for (int count = 0; const char* opening : openings) {
        const std::string file = "art/" + std::to_string(++count) + ".svg";
        game.Write(file, opening + body);
        const Ref<Sprite> sprite = Content::Load<Sprite>(file);
        EXPECT_EQ(sprite->Size(), Vector2(30, 9)) << opening;

        // 9 rows at 1.5 make 13.5, which is rounded up to 14. The top row, 13, must still be pure
        // red and not half transparent.
        const Bitmap pixels = sprite->GetTexture()->Rasterize(1.5f);
        ASSERT_EQ(pixels.size, Vector2Int(45, 14)) << opening;
        EXPECT_EQ(pixels.At({44, 0}), blue) << opening;
        EXPECT_EQ(pixels.At({0, 13}), red) << opening;
    }
}

TEST(Texture, APngComesBackAsItWasWritten) {
    const TempFolder folder;
    Bitmap pixels({300, 2});
    pixels.Set({299, 0}, red.WithAlpha(0.2f));
    PictureFiles::WritePng(folder.Path() / "a.png", pixels);

    const auto texture = CreateAsset<Texture>(folder.Path() / "a.png");
    EXPECT_EQ(texture->Size(), pixels.size);
    EXPECT_EQ(texture->Pixels().bytes, pixels.bytes);
    // The missing folder is not created on demand, so writing fails.
    EXPECT_THROW(PictureFiles::WritePng(folder.Path() / "none/a.png", pixels), std::runtime_error);
}

TEST(Texture, AMissingOrBrokenPictureIsLoggedOnceAndShowsAPlaceholder) {
    TempFolder folder;
    folder.Write("empty.svg", "");
    folder.Write("cut.svg", "<svg width='4");
    folder.Write("sizeless.svg", "<svg></svg>");
    folder.Write("text.png", "This is not a picture at all.");

    for (const char* file : {"missing.png", "empty.svg", "cut.svg", "sizeless.svg", "text.png"}) {
        const auto texture = CreateAsset<Texture>(folder.Path() / file);
        // The placeholder ignores the scale: rasterized at 2 it is as large as Size() says.
        EXPECT_EQ(texture->Size(), texture->Rasterize(2).size) << file;
        EXPECT_EQ(texture->Pixels().At({0, 0}), (Color{1, 0, 1, 1})) << file;
        // Exactly one error, although the texture was asked for its size and its pixels in turn.
        EXPECT_THAT(LogWatch::TakeErrors(), testing::ElementsAre(testing::HasSubstr(file)));
    }
}

TEST(Texture, RefusesPixelsThatDoNotFit) {
    const auto texture = CreateAsset<Texture>(Bitmap({4, 4}, TextureFormat::R8));
    // Column 3 plus a width of 2 ends at 5, past the 4 columns.
    EXPECT_THROW(texture->SetPixels({3, 0}, Bitmap({2, 2}, TextureFormat::R8)), std::out_of_range);
    EXPECT_THROW(texture->SetPixels({0, 0}, Bitmap({2, 2})), std::invalid_argument);

    const auto array = CreateAsset<TextureArray>(Vector2Int(2, 2), 2, TextureFormat::Rgba8);
    EXPECT_THROW(array->SetSlice(0, Bitmap({1, 2})), std::invalid_argument);
    EXPECT_THROW(array->SetSlice(2, Bitmap({2, 2})), std::out_of_range);
}

}  // namespace
