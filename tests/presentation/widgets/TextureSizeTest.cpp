/*
 * Checks a texture size given as a named square option, as two custom sides or as the size of the
 * screen. The tests build it through its constructors and from YAML, then compare the combined
 * size with the separate width and height. The screen's size is shared by the whole program, so
 * the test that changes it also puts it back.
 */
#include "presentation/widgets/TextureSize.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/content/Records.h"
#include "engine/content/Yaml.h"
#include "engine/render/Screen.h"

using namespace Engine;
using Option = TextureSize::TextureSizeOption;

TEST(TextureSize, AStandardOptionIsASquareOfItsSideAndACustomSizeKeepsBothSides) {
    const struct {
        TextureSize size;
        Vector2Int expected;
    } cases[] = {
        {TextureSize(Option::Texture128x128), {128, 128}},
        {TextureSize(Option::Texture1024x1024), {1024, 1024}},
        {TextureSize(Option::Texture4096x4096), {4096, 4096}},
        {TextureSize(300, 200), {300, 200}},
    };
    for (const auto& [size, expected] : cases) {
        EXPECT_EQ(size.SizeAsVector2(), expected) << static_cast<int>(size.OptionValue());
        EXPECT_EQ(size.Width(), expected.x);
        EXPECT_EQ(size.Height(), expected.y);
    }
    // Giving two sides is enough to mark the size as custom; no option is passed.
    EXPECT_EQ(TextureSize(300, 200).OptionValue(), Option::CustomSize);
}

TEST(TextureSize, FullscreenReadsTheScreenEachTime) {
    Screen::SetSize({540, 960});
    const TextureSize size(Option::TextureFullscreen);
    // The screen changes after the object was made, so a size stored at construction would still
    // give 540 x 960.
    Screen::SetSize({600, 1000});
    EXPECT_EQ(size.SizeAsVector2(), Vector2Int(600, 1000));
    EXPECT_EQ(size.Width(), 600);
    EXPECT_EQ(size.Height(), 1000);
    // The fullscreen case read from content expects the default size, so a changed screen must not
    // outlast this test.
    Screen::SetSize(Screen::defaultSize);
}

TEST(TextureSize, RefusesACustomSizeWithoutItsSides) {
    try {
        // The constructor has to throw here; the next line runs only if it did not, and then fails
        // the test.
        const TextureSize size(Option::CustomSize);
        FAIL() << size.Width();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(),
                     "Custom size Bruh??? Are u kidding me??? Use the first constructor instead Bruh!!!");
    }
}

TEST(TextureSize, IsReadFromContentWithTheOptionsByName) {
    const struct {
        const char* yaml;
        Option option;
        Vector2Int expected;
    } cases[] = {
        {"{optionValue: Texture512x512, width: 512, height: 512}", Option::Texture512x512, {512, 512}},
        {"{optionValue: Texture4096x4096, width: 4096, height: 4096}",
         Option::Texture4096x4096,
         {4096, 4096}},
        {"{optionValue: TextureFullscreen}", Option::TextureFullscreen, Screen::defaultSize},
        {"{optionValue: CustomSize, width: 300, height: 200}", Option::CustomSize, {300, 200}},
    };
    for (const auto& [yaml, option, expected] : cases) {
        TextureSize size;
        // Reading fills an object that already exists, so each case starts from a fresh default
        // one. The fullscreen case gives no sides and takes them from the screen.
        ReadRecord(ParseYaml(yaml, "size"), size);
        EXPECT_EQ(size.OptionValue(), option) << yaml;
        EXPECT_EQ(size.SizeAsVector2(), expected) << yaml;
    }
}
