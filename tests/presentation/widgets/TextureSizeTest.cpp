#include "presentation/widgets/TextureSize.h"

#include <stdexcept>

#include <gtest/gtest.h>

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
    EXPECT_EQ(TextureSize(300, 200).OptionValue(), Option::CustomSize);
}

TEST(TextureSize, FullscreenReadsTheScreenEachTime) {
    Screen::SetSize({540, 960});
    const TextureSize size(Option::TextureFullscreen);
    Screen::SetSize({600, 1000});
    EXPECT_EQ(size.SizeAsVector2(), Vector2Int(600, 1000));
    EXPECT_EQ(size.Width(), 600);
    EXPECT_EQ(size.Height(), 1000);
    Screen::SetSize(Screen::defaultSize);
}

TEST(TextureSize, RefusesACustomSizeWithoutItsSides) {
    try {
        const TextureSize size(Option::CustomSize);
        FAIL() << size.Width();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(),
                     "Custom size Bruh??? Are u kidding me??? Use the first constructor instead Bruh!!!");
    }
}
