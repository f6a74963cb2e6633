/*
 * Resolves a size either from two stored sides or from the screen. Width and Height both go
 * through SizeAsVector2, so the choice between the two is made in one place.
 */
#include "presentation/widgets/TextureSize.h"

#include <stdexcept>

#include "engine/content/Type.h"
#include "engine/render/Screen.h"

using namespace Engine;

void TextureSize::Describe(Type<TextureSize>& type) {
    type.Field("width", &TextureSize::m_Width);
    type.Field("height", &TextureSize::m_Height);
    type.Field("optionValue", &TextureSize::m_OptionValue);
}

TextureSize::TextureSize(int width, int height) : m_Width(width), m_Height(height) {}

// The standard members carry their side as their value, so the default case needs no table:
// Texture512x512 casts to 512 for both sides.
TextureSize::TextureSize(TextureSizeOption option) : m_OptionValue(option) {
    switch (option) {
        case TextureSizeOption::CustomSize:
            throw std::invalid_argument(
                "Custom size Bruh??? Are u kidding me??? Use the first constructor instead Bruh!!!");
        case TextureSizeOption::TextureFullscreen:
            m_Width = Screen::Size().x;
            m_Height = Screen::Size().y;
            break;
        default:
            m_Width = static_cast<int>(option);
            m_Height = static_cast<int>(option);
            break;
    }
}

int TextureSize::Width() const {
    return SizeAsVector2().x;
}

int TextureSize::Height() const {
    return SizeAsVector2().y;
}

// The full-screen option asks the screen on each call, so the sides stored by the constructor are
// not used for it and a resize shows at once.
Vector2Int TextureSize::SizeAsVector2() const {
    return m_OptionValue == TextureSizeOption::TextureFullscreen ? Screen::Size()
                                                                 : Vector2Int(m_Width, m_Height);
}
