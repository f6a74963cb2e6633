#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Vector.h"

namespace Engine {
template <class T>
class Type;
}

/// The size of a texture to make: a square of a standard side, the screen's size at the time it is read, or
/// any width and height.
class TextureSize {
public:
    enum class TextureSizeOption {
        Texture128x128 = 128,
        Texture256x256 = 256,
        Texture512x512 = 512,
        Texture1024x1024 = 1024,
        Texture2048x2048 = 2048,
        Texture4096x4096 = 4096,
        TextureFullscreen = -1,
        CustomSize = 0,
    };

    /// Numbered by their sides, so content knows the members only from this list.
    friend void Describe(Engine::Enum<TextureSizeOption>& type) {
        type.Members<TextureSizeOption::Texture128x128, TextureSizeOption::Texture256x256,
                     TextureSizeOption::Texture512x512, TextureSizeOption::Texture1024x1024,
                     TextureSizeOption::Texture2048x2048, TextureSizeOption::Texture4096x4096,
                     TextureSizeOption::TextureFullscreen, TextureSizeOption::CustomSize>();
    }

    static void Describe(Engine::Type<TextureSize>& type);

    TextureSize() = default;
    /// A custom size.
    TextureSize(int width, int height);
    /// A standard one. CustomSize throws std::invalid_argument: a custom size is given by its two sides.
    explicit TextureSize(TextureSizeOption option);

    int Width() const;
    int Height() const;
    Engine::Vector2Int SizeAsVector2() const;
    TextureSizeOption OptionValue() const { return m_OptionValue; }

private:
    int m_Width = 0;
    int m_Height = 0;
    TextureSizeOption m_OptionValue = TextureSizeOption::CustomSize;
};
